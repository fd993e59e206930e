#include "app/secondarywindows.h"

#include "app/tform1.h"
#include "calc/failure.h"
#include "refdata/cjijyu.h"
#include "refdata/hensyu.h"
#include "refdata/syarin.h"

#include <exception>

namespace karteno {
namespace {

// Creates one window hidden; an error raised while it is created goes into
// the messages and leaves no window.
template <typename Form, typename... Parameters>
QWidget *createHidden(Session &session, TForm1 &form1, QStringList &messages, const Parameters &...parameters)
{
    try {
        auto *form = new Form(session, parameters..., &form1); // owned by the main window
        QObject::connect(form, &Form::mainStateChanged, &form1, &TForm1::refreshView);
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

SecondaryWindows createSecondaryWindows(Session &session, TForm1 &form1, QStringList &messages)
{
    SecondaryWindows windows;
    windows.form2 = createHidden<TForm2>(session, form1, messages);
    form1.refreshView(); // the data editor's creation fills the pick lists
    windows.form3 = createHidden<TableWindow>(session, form1, messages, craneWeightWindow());
    windows.form4 = createHidden<TableWindow>(session, form1, messages, wheelLoadWindow());
    return windows;
}

} // namespace karteno
