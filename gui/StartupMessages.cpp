/*
 * Puts a handler in Qt's place while a TStartupMessages lives: ordinary messages go to stderr in
 * Qt's format, a fatal one ends the program.
 */
#include "gui/StartupMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

int G_ExitStatus = 1;
QtMessageHandler G_Previous = nullptr;

void StartMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Msg) {
  if (Type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Msg)));
    return;
  }
  std::fprintf(stderr, "kansberekening: geen beeldscherm gevonden: %s\n",
               qPrintable(Msg.section(QLatin1Char('\n'), 0, 0)));
  // Ends at once, without destructors or exit handlers; if the handler returned, Qt would abort.
  std::_Exit(G_ExitStatus);
}

}  // namespace

TStartupMessages::TStartupMessages(int ExitStatus) {
  G_ExitStatus = ExitStatus;
  G_Previous = qInstallMessageHandler(StartMessages);
}

TStartupMessages::~TStartupMessages() { qInstallMessageHandler(G_Previous); }
