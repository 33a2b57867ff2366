// A temporary folder for the files a window saves, and the check that a
// write failing halfway keeps the file it would replace.
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "tests/app/FileSizeLimit.h"
#include "tests/platform/QtTestSupport.h"

struct SavedFiles {
  QString Path(const char* Name) const { return dir.filePath(QString::fromUtf8(Name)); }
  QByteArray Read(const char* Name) const {
    QFile file(Path(Name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Puts an old file Name in place, then runs Save (which writes Name) with
  // files limited to 64 bytes: Save fails, says so in a box titled
  // "Opslaan mislukt", and the folder holds the old file alone.
  template <class TSave>
  void ExpectFailedWriteKeepsOldFile(const char* Name, TSave Save) {
    {
      QFile old(Path(Name));
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("oud\n");
    }
    QString title;
    OnMessageBox([&](QMessageBox* Box) {
      title = Box->windowTitle();
      QTest::keyClick(Box, Qt::Key_Return);
    });
    const bool saved = WithFileSizeLimit(64, Save);
    EXPECT_FALSE(saved);
    EXPECT_EQ(title, "Opslaan mislukt");
    EXPECT_EQ(Read(Name), "oud\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  QTemporaryDir dir;
};
