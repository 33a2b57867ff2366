// Qt's own texts (context menus, standard dialogs) in Dutch, whatever the
// user's locale: the program's interface is Dutch.
#pragma once

#include <QString>

class QTranslator;

// Loads Qt's Dutch catalogue from Dir (by default Qt's translations folder)
// into Translator and installs it in the application. Without the file
// nothing changes and Qt speaks English; the answer says which.
bool InstallQtDutch(QTranslator& Translator, const QString& Dir = QString());
