#pragma once
// The small dialog that adds a network output or changes one.

#include "engine/network_outputs.h"

#include <QStringList>

class QWidget;

// Asks for the settings of `Output`: a new one when it has no attributes
// yet, else one as the file writes it. Only the attributes whose field the
// user changed are written (TNetworkOutput::Set); every other one, also one
// Tavolin does not know, stays as it was. OK is refused, the dialog staying
// open with all that was typed and saying why, while the output could not
// be sent to or one of `OtherNames` is its name. Answers whether OK took it.
bool AskForNetworkOutput(QWidget *parent, TNetworkOutput &Output, const QStringList &OtherNames);
