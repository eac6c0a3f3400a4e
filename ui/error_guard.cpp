/*
 * Runs a piece of work and turns an exception thrown out of it into a critical message box and a
 * false result.
 */
#include "ui/error_guard.h"

#include "engine/product.h"
#include "storage/safe_file.h"
#include "engine/time_of_day.h"
#include "core/shown_text.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

void ShowError(QWidget *parent, const TMessage &message)
{
    ShowError(parent, ShownText(message));
}

void ShowError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QLatin1String(kProductName), message);
}

bool RunGuarded(QWidget *parent, const std::function<void()> &work)
{
    // The two types with a message() of their own are caught before std::exception, which would
    // otherwise take them first if they derive from it.
    try {
        work();
        return true;
    } catch (const EFileError &e) {
        ShowError(parent, e.message());
    } catch (const EInvalidTime &e) {
        ShowError(parent, e.message());
    } catch (const std::exception &e) {
        ShowError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(parent, QCoreApplication::translate("Errors", "An unexpected error occurred."));
    }
    return false;
}
