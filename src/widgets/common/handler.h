#pragma once

#include <QString>

namespace karteno {

// What an event of a window's control runs, as a column of the window's
// table: the member function, and the name that the program's first version
// gave its handler ("Button3Click", "NewActionExecute"). The window connects
// the event to the function from the table, so that the table cannot name a
// function that does not exist.
template <typename Window, typename... Arguments> struct Handler {
    QString original;
    void (Window::*run)(Arguments...) = nullptr;
};

} // namespace karteno
