/*
 * Runs a handler's work inside a catch for every exception type and turns what was thrown into a
 * message box, so that the caller gets a bool instead of an exception.
 */
#include "error_guard.h"

#include "product.h"
#include "shown_text.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

void ShowError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QLatin1String(kProductName), ShownText(message));
}

bool RunGuarded(QWidget *parent, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        ShowError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(parent, QCoreApplication::translate("Errors", "An unexpected error occurred."));
    }
    return false;
}
