#include "app/tform1.h"

namespace karteno {

TForm1::TForm1(Session &session, QWidget *parent) : QWidget(parent), session_(session)
{
    setWindowTitle(QStringLiteral("カルテノ"));
}

void TForm1::refreshView()
{
}

void TForm1::setSecondaryWindows(QWidget *form2, QWidget *form3, QWidget *form4)
{
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
}

} // namespace karteno
