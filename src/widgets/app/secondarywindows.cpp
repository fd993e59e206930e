#include "widgets/app/secondarywindows.h"

#include "core/calc/failure.h"
#include "widgets/app/mainwindow.h"
#include "widgets/refdata/craneweightwindow.h"
#include "widgets/refdata/dataeditorwindow.h"
#include "widgets/refdata/wheelloadwindow.h"

#include <exception>

namespace karteno {
namespace {

// Creates one window hidden; an error raised while it is created goes into
// the messages and leaves no window.
template <typename Form, typename... Parameters>
QWidget *createHidden(Session &session, MainWindow &mainWindow, QStringList &messages,
                      const Parameters &...parameters)
{
    try {
        auto *form = new Form(session, parameters..., &mainWindow); // owned by the main window
        QObject::connect(form, &Form::mainStateChanged, &mainWindow, &MainWindow::refreshView);
        form->hide();
        return form;
    } catch (const Failure &failure) {
        messages.append(failure.message());
    } catch (const std::exception &error) {
        messages.append(QString::fromLocal8Bit(error.what()));
    }
    return nullptr;
}

} // namespace

SecondaryWindows createSecondaryWindows(Session &session, MainWindow &mainWindow, QStringList &messages)
{
    SecondaryWindows windows;
    windows.dataEditor = createHidden<DataEditorWindow>(session, mainWindow, messages);
    mainWindow.refreshView(); // the data editor's creation fills the pick lists
    windows.craneWeightWindow = createHidden<TableWindow>(session, mainWindow, messages, craneWeightWindow());
    windows.wheelLoadWindow = createHidden<TableWindow>(session, mainWindow, messages, wheelLoadWindow());
    return windows;
}

} // namespace karteno
