#include "app/programstart.h"

#include "app/messages.h"
#include "app/session.h"
#include "app/tform1.h"
#include "refdata/secondarywindows.h"

#include <QDir>

namespace karteno {

std::unique_ptr<TForm1> startProgram(Session &session)
{
    QStringList messages = startUp(session, QDir::currentPath());
    auto form1 = std::make_unique<TForm1>(session);
    const SecondaryWindows windows = createSecondaryWindows(session, *form1, messages);
    form1->setSecondaryWindows(windows.form2, windows.form3, windows.form4);
    form1->refreshView();
    for (const QString &message : messages)
        showError(nullptr, message);
    return form1;
}

} // namespace karteno
