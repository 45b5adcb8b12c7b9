// Where a Linux desktop records the user's Desktop folder: the XDG user-dirs
// file. Pure text handling, so every host can test it.
#pragma once

#include <string>
#include <string_view>

namespace edge {

// The host path of the user-dirs file: `xdg_config_home` + "/user-dirs.dirs",
// or `home` + "/.config/user-dirs.dirs" when `xdg_config_home` is empty or
// relative (such a value is invalid and ignored). Empty when neither gives an
// absolute folder.
std::string UserDirsFilePath(std::string_view xdg_config_home, std::string_view home);

// The Desktop folder that the user-dirs file text `text` records, as a host
// path. When it records none (also when `text` is empty: no file), the folder
// is `home` + "/Desktop", as xdg-user-dir and GLib have it; empty when `home`
// is empty too. The record is a line
// XDG_DESKTOP_DIR="value" (blanks allowed around the '='), or, as
// xdg-user-dir's shell takes it, XDG_DESKTOP_DIR=value: the value right
// after the '=', up to a blank, then nothing but blanks and a comment. The
// value is an absolute path or one that begins with $HOME, which stands for
// `home`; a backslash takes the next character literally. A line whose value
// is neither, an unquoted one that the shell would read otherwise (with a
// quote, a '$' or a character that ends a command), or one that begins with
// $HOME while `home` is empty, is ignored; of several records the last one
// counts.
std::string DesktopDirFromUserDirs(std::string_view text, std::string_view home);

}  // namespace edge
