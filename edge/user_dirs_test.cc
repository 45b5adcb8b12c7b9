#include "edge/user_dirs.h"

#include <gtest/gtest.h>

namespace edge {
namespace {

TEST(UserDirsTest, FilePath) {
  EXPECT_EQ("/cfg/user-dirs.dirs", UserDirsFilePath("/cfg", "/home/u"));
  EXPECT_EQ("/home/u/.config/user-dirs.dirs", UserDirsFilePath("", "/home/u"));
  EXPECT_EQ("/home/u/.config/user-dirs.dirs", UserDirsFilePath("relative/cfg", "/home/u"));
  EXPECT_EQ("/cfg/user-dirs.dirs", UserDirsFilePath("/cfg", ""));
  EXPECT_EQ("", UserDirsFilePath("", ""));
}

void ExpectDesktop(std::string_view text, std::string_view expected) {
  SCOPED_TRACE(text);
  EXPECT_EQ(expected, DesktopDirFromUserDirs(text, "/home/u"));
}

TEST(UserDirsTest, DesktopRecord) {
  // What xdg-user-dirs-update writes.
  ExpectDesktop(
      "# This file is written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n",
      "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/srv/air/Рабочий стол\"", "/srv/air/Рабочий стол");
  ExpectDesktop("XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/u");
  ExpectDesktop("XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u/");
  ExpectDesktop("  XDG_DESKTOP_DIR =\t\"/d\"\r\n", "/d");
  ExpectDesktop("XDG_DESKTOP_DIR=\t\"/d\"\n", "/d");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/a \\\"b\\\" \\\\c\"\n", "/a \"b\" \\c");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/first\"\nXDG_DESKTOP_DIR=\"/second\"\n", "/second");
  // Unquoted, as the shell takes it: up to a blank, $HOME a whole word.
  ExpectDesktop("XDG_DESKTOP_DIR=/srv/air/desk\n", "/srv/air/desk");
  ExpectDesktop("  XDG_DESKTOP_DIR=$HOME/Стол\t# note\r\n", "/home/u/Стол");
  ExpectDesktop("XDG_DESKTOP_DIR=$HOME", "/home/u");
  ExpectDesktop("XDG_DESKTOP_DIR=/a\\ b#c \n", "/a b#c");
  // A file saved with CR LF line ends: the CR is no part of the value.
  ExpectDesktop("XDG_DESKTOP_DIR=/srv/desk\r\nXDG_MUSIC_DIR=/m\r\n", "/srv/desk");
  ExpectDesktop("XDG_DESKTOP_DIR=$HOME\r\n", "/home/u");
  // Quoted, the shell's characters are the value's own.
  ExpectDesktop("XDG_DESKTOP_DIR=\"/home/u/a&b (1)\"\n", "/home/u/a&b (1)");
  ExpectDesktop("XDG_DESKTOP_DIR=\"$HOME/a;b|c$d\"\r\n", "/home/u/a;b|c$d");
  // No record, or none that can be used: the last usable one stays, and
  // without any the Desktop folder is the home folder's.
  ExpectDesktop("", "/home/u/Desktop");
  ExpectDesktop("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/u/Desktop");
  ExpectDesktop("# XDG_DESKTOP_DIR=\"/commented\"\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIRS=\"/other\"\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR = /spaced\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR= /spaced\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=/a command\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=/a\"b c\"\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=/a/$USER\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=/a;b\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=\"Desktop\"\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=\"$HOMEDIR/Desktop\"\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/kept\"\nXDG_DESKTOP_DIR=\"relative\"\n", "/kept");
  // A record whose value is a CR alone names no folder.
  ExpectDesktop("XDG_DESKTOP_DIR=\r\n", "/home/u/Desktop");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/kept\"\r\nXDG_DESKTOP_DIR=\r", "/kept");
  ExpectDesktop("XDG_DESKTOP_DIR=\"/kept\"\r\nXDG_DESKTOP_DIR=\r\r\n", "/kept");
}

TEST(UserDirsTest, DesktopWithoutHome) {
  EXPECT_EQ("/abs", DesktopDirFromUserDirs("XDG_DESKTOP_DIR=\"/abs\"\n", ""));
  // Neither a record nor a home folder: no Desktop folder at all.
  EXPECT_EQ("", DesktopDirFromUserDirs("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""));
  EXPECT_EQ("", DesktopDirFromUserDirs("", ""));
}

}  // namespace
}  // namespace edge
