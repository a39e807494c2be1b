/*
 * Checks that window geometry and the side panel's state survive a save and a load. Most steps use
 * a new WindowSettings on the same path, so values travel through the file, and damaged or missing
 * values must come back as defaults.
 */
#include "platform/window_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/qsettings_store.h"

namespace numeryx {
namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("window.conf"));
};

TEST_F(WindowSettingsTest, WhatWasSavedComesBack) {
  // The length is explicit because the bytes contain zeros; without it the array would end after
  // four bytes. The newline and the equals sign at the end are ini syntax, which the file format
  // must escape.
  const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\x00\x10\n=", 14);
  {
    WindowSettings settings(path);
    ASSERT_TRUE(settings.save({geometry, true, 312.5}));
  }
  const WindowState loaded = WindowSettings(path).load();
  EXPECT_EQ(loaded.geometry, geometry);
  EXPECT_TRUE(loaded.panelOpen);
  EXPECT_EQ(loaded.panelWidth, 312.5);

  // An empty width means "leave it", not "erase it": 312.5 from the first save is still there
  // afterwards.
  WindowSettings(path).save({geometry, false, std::nullopt});
  EXPECT_FALSE(WindowSettings(path).load().panelOpen);
  EXPECT_EQ(WindowSettings(path).load().panelWidth, 312.5);  // not saved: the last one stays
}

TEST_F(WindowSettingsTest, NothingSavedOrDamagedGivesTheDefaults) {
  EXPECT_TRUE(WindowSettings(path).load().geometry.isEmpty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[window]\ngeometry=not a geometry\npanelOpen=maybe\npanelWidth=wide\n");
  // Closing flushes the text, so the load below sees the damaged file.
  file.close();
  const WindowState loaded = WindowSettings(path).load();
  EXPECT_TRUE(loaded.geometry.isEmpty());
  EXPECT_FALSE(loaded.panelOpen);
  EXPECT_EQ(loaded.panelWidth, std::nullopt);
}

// The calculator's store holds exactly its own keys and a reset empties it: the window's
// settings live in a file of their own beside it.
TEST_F(WindowSettingsTest, TheWindowsFileLiesBesideTheCalculatorsStore) {
  const QFileInfo window(WindowSettings().fileName());
  const QFileInfo store(QSettingsStore().fileName());
  EXPECT_EQ(window.absolutePath(), store.absolutePath());
  EXPECT_EQ(window.fileName(), QStringLiteral("window.conf"));
  EXPECT_NE(window.fileName(), store.fileName());
}

TEST_F(WindowSettingsTest, AFileThatCannotBeWrittenIsReported) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The parent is a plain file, so the path cannot be created and save() has to return false.
  EXPECT_FALSE(WindowSettings(path + QStringLiteral("/window.conf")).save({{}, true, 200}));
}

}  // namespace
}  // namespace numeryx
