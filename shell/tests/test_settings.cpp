// The settings file and the folder services.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "failure.h"
#include "folders.h"
#include "ini_file.h"
#include "shell_test_support.h"

using namespace vs;
using vs::testing::Profile;
using vs::testing::readAll;
using vs::testing::writeAll;

// The first tests pass bytes through IniFile::parse, read or change keys, and compare what
// serialize gives back. The folder tests call GetDefaultFolder and SetDefaultFolder and then look
// at the bytes of the settings file, as reading may also store a value. Each of those that touches
// the settings makes a Profile first, and where it needs an existing file it creates the
// "Verdalis" folder and writes the file before the first call.
TEST(IniFile, KeepsEveryOtherLineAndItsLineEnds) {
  const QByteArray before =
      "; written by hand\n[Other]\r\nA=1\r\n\r\n[folders]\r\nDefaultPath=/old\r\nKeep=yes\r\n[Last]\nB=2";
  IniFile ini = IniFile::parse(before);
  // Section and key are found whatever their case: the file has "[folders]" and "DefaultPath".
  ASSERT_EQ(ini.value("Folders", "defaultpath"), std::optional<QString>("/old"));
  ini.removeKey("Folders", "DefaultPath");
  ini.setValue("Folders", "DefaultPath", "/new/");
  // The key, once removed, comes back as the last line of its section, after "Keep". The mixed
  // line ends and the missing one after "B=2" stay as they were.
  EXPECT_EQ(ini.serialize(),
            "; written by hand\n[Other]\r\nA=1\r\n\r\n[folders]\r\nKeep=yes\r\nDefaultPath=/new/\r\n[Last]\nB=2");
}

TEST(IniFile, AddsTheSectionAtTheEndOfAFileWithoutALastLineEnd) {
  IniFile ini = IniFile::parse("[Other]\nA=1");
  EXPECT_FALSE(ini.value("Folders", "DefaultPath").has_value());
  ini.setValue("Folders", "DefaultPath", "/x");
  // The last line gets the line end it lacked before the new section follows; otherwise the header
  // would be glued to "A=1". Added line ends are "\r\n" even in a file that uses "\n".
  EXPECT_EQ(ini.serialize(), "[Other]\nA=1\r\n[Folders]\r\nDefaultPath=/x\r\n");
}

TEST(IniFile, ReadsValuesAsWrittenByHand) {
  struct Case {
    const char* content;
    // nullopt means there is no such key in the section, which is not the same as a key with an
    // empty value.
    std::optional<QString> expected;
  };
  // Blanks around key and value are dropped, while a pair of quotes keeps the blanks inside it; a
  // lone quote is part of the value. The first of two equal keys counts. A UTF-8 mark must not
  // hide the first section header. The last literal is split because "\xBF" would otherwise take
  // the hex letters of "DefaultPath" into its escape.
  const Case cases[] = {
      {"[Folders]\r\nDefaultPath=\r\n", QString("")},
      {"[Folders]\r\n  DefaultPath = /a b/c \r\n", QString("/a b/c")},
      {"[Other]\r\nDefaultPath=/wrong\r\n", std::nullopt},
      {"[Folders]\r\n;DefaultPath=/commented\r\n", std::nullopt},
      {"[Folders]\r\nDefaultPath=/first\r\nDefaultPath=/second\r\n", QString("/first")},
      {"DefaultPath=/outside\r\n[Folders]\r\n", std::nullopt},
      {"", std::nullopt},
      {"[Folders]\r\nDefaultPath=\"/a b/c \"\r\n", QString("/a b/c ")},
      {"[Folders]\r\nDefaultPath=\"\"\r\n", QString("")},
      {"[Folders]\r\nDefaultPath=\"/half\r\n", QString("\"/half")},
      {"\xEF\xBB\xBF[Folders]\r\nDefaultPath=/saved/with/mark\r\n", QString("/saved/with/mark")},
      {"\xEF\xBB\xBF" "DefaultPath=/outside\r\n[Folders]\r\n", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniFile::parse(c.content).value("Folders", "DefaultPath"), c.expected) << c.content;
}

TEST(Folders, FirstRequestInAFreshProfileStoresTheDocumentsFolder) {
  Profile profile;
  ASSERT_FALSE(QFileInfo::exists(profile.settingsFile()));
  EXPECT_EQ(GetDefaultFolder(), profile.documents());
  EXPECT_TRUE(QFileInfo(profile.documents()).isDir());
  // Asking for the folder wrote this file: with no settings file, the answer is also stored.
  EXPECT_EQ(readAll(profile.settingsFile()), "[Folders]\r\nDefaultPath=" + profile.documents().toUtf8() + "\r\n");
}

TEST(Folders, AFileWithoutTheKeyGivesTheDocumentsFolderAndStaysUnchanged) {
  for (const QByteArray& content : {QByteArray("[Other]\r\nX=1\r\n"), QByteArray("[Folders]\r\nOther=1\r\n")}) {
    Profile profile;
    QDir().mkpath(profile.config() + "/Verdalis");
    writeAll(profile.settingsFile(), content);
    EXPECT_EQ(GetDefaultFolder(), profile.documents());
    // Once a settings file exists, the fallback is only returned and not written into it.
    EXPECT_EQ(readAll(profile.settingsFile()), content);
  }
}

TEST(Folders, AnEmptyValueGivesAnEmptyFolder) {
  Profile profile;
  QDir().mkpath(profile.config() + "/Verdalis");
  writeAll(profile.settingsFile(), "[Folders]\r\nDefaultPath=\r\n");
  // An empty value is an answer of its own and does not fall back to the documents folder.
  EXPECT_EQ(GetDefaultFolder(), "");
}

TEST(Folders, SetDefaultFolderStoresTheFolderAsGiven) {
  Profile profile;
  // Without a settings file: the new folder is stored, not the documents folder.
  SetDefaultFolder("/data/field/");
  EXPECT_EQ(GetDefaultFolder(), "/data/field/");
  SetDefaultFolder("/data/field");
  EXPECT_EQ(GetDefaultFolder(), "/data/field");
  // Cut at a NUL.
  SetDefaultFolder(QString("/data/cut") + QChar(u'\0') + "garbage");
  EXPECT_EQ(GetDefaultFolder(), "/data/cut");
}

TEST(Folders, AFolderWithBlanksAtItsEndsComesBackWhole) {
  // Folder names may begin or end with blanks, or stand in quotes.
  struct Case {
    QString folder;
    QByteArray line;  // the key line as written
  };
  // Quotes are added where reading would otherwise lose something: blanks at either end, or quotes
  // that enclose the whole name, of which the reader takes off one pair. Blanks or a quote inside
  // the name need none.
  const Case cases[] = {
      {"/data/field ", "DefaultPath=\"/data/field \""},
      {"/data/field  /", "DefaultPath=/data/field  /"},
      {" /data", "DefaultPath=\" /data\""},
      {"\"/quoted\"", "DefaultPath=\"\"/quoted\"\""},
      {"/a\"b", "DefaultPath=/a\"b"},
  };
  for (const Case& c : cases) {
    Profile profile;
    SetDefaultFolder(c.folder);
    EXPECT_EQ(GetDefaultFolder(), c.folder) << c.folder.toStdString();
    // The line ends on both sides make this match the whole line, so stray blanks or quotes would
    // show.
    EXPECT_TRUE(readAll(profile.settingsFile()).contains("\r\n" + c.line + "\r\n")) << c.folder.toStdString();
  }
}

TEST(Folders, SetDefaultFolderKeepsAHandEditedFile) {
  Profile profile;
  QDir().mkpath(profile.config() + "/Verdalis");
  writeAll(profile.settingsFile(), "[Window]\r\nLeft=10\r\n[Folders]\r\nDefaultPath=/a\r\nExtra=1\r\n");
  SetDefaultFolder("/b/");
  EXPECT_EQ(readAll(profile.settingsFile()), "[Window]\r\nLeft=10\r\n[Folders]\r\nExtra=1\r\nDefaultPath=/b/\r\n");
}

TEST(Folders, AFolderNameWithALineBreakNeverReachesTheFile) {
  // Folder names may hold line breaks. Written into the file, the rest of such a name
  // would stand as lines of their own: here a second "DefaultPath" and a new section.
  const QByteArray before = "[Folders]\r\nDefaultPath=/a/\r\n[Window]\r\nLeft=10\r\n";
  // The names cover "\n", "\r\n" and a lone "\r" at the very end.
  for (const char* name : {"/tmp/x\n[Folders]\nDefaultPath=/etc/", "/tmp/x\r\n[Injected]\r\nKey=1", "/tmp/y\r"}) {
    Profile profile;
    QDir().mkpath(profile.config() + "/Verdalis");
    writeAll(profile.settingsFile(), before);
    EXPECT_THROW(SetDefaultFolder(QString::fromLatin1(name)), Failure) << name;
    // The refusal has to come before anything is written.
    EXPECT_EQ(readAll(profile.settingsFile()), before) << name;
    EXPECT_EQ(GetDefaultFolder(), "/a/") << name;
  }
}

TEST(Folders, ASettingsFileThatCannotBeWrittenIsReported) {
  Profile profile;
  // The settings folder cannot be created: a file stands where it should be.
  QDir().mkpath(profile.config());
  writeAll(profile.config() + "/Verdalis", "not a folder");
  try {
    // Even this read fails, as without a settings file it tries to store the documents folder.
    GetDefaultFolder();
    FAIL() << "no failure";
  } catch (const Failure& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + profile.settingsFile());
  }
  EXPECT_THROW(SetDefaultFolder("/x"), Failure);
}

TEST(Folders, DataAndHelpFoldersLieBesideTheProgram) {
  const QString program = QCoreApplication::applicationDirPath();
  // Both folders end in a slash, so a file name can be appended directly.
  EXPECT_EQ(GetDataFolder(), program + "/Data Files/");
  EXPECT_EQ(GetHelpFolder(), program + "/Help Files/");
}

TEST(Folders, PathHelpers) {
  // A slash is added only where the folder lacks one, so "/" does not become "//".
  EXPECT_EQ(joinPath("/a", "Verdalis.tmp"), "/a/Verdalis.tmp");
  EXPECT_EQ(joinPath("/a/", "Verdalis.tmp"), "/a/Verdalis.tmp");
  EXPECT_EQ(joinPath("/", "Verdalis.tmp"), "/Verdalis.tmp");
  EXPECT_EQ(folderOf("/a b/c/file.in"), "/a b/c/");
}
