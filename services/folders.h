#pragma once
// Folders and the settings file.
//
// The default folder is where every run writes its report file "Verdalis.tmp" and where
// the save dialogs open. It is kept in one settings file,
//     $XDG_CONFIG_HOME/Verdalis/Verdalis.ini   ($XDG_CONFIG_HOME defaults to ~/.config)
// section "Folders", key "DefaultPath", and read anew on every request, so a change made
// by one window is seen by the next request of any other. Other content of the file is
// kept as it was.
//
// Folder texts are passed as they are stored: a folder saved by "Save Input Data" or by
// the help window's "Save As..." ends with "/", one chosen with "Change Default Folder"
// does not. Build file paths with `vs::joinPath`, which accepts both.
#include <QString>

namespace vs {

// The default folder. In a profile without a settings file it creates the settings
// folder and file holding the user's documents folder (created too when missing) and
// gives that folder. A file without the key gives the documents folder and is left
// alone; a key with an empty value gives "". Throws vs::Failure "Unable to write to
// <path>" when a settings file that is needed cannot be written.
QString GetDefaultFolder();
// Stores `folder` (up to its first NUL) unchanged as the default folder. A folder whose
// name holds a line break cannot be stored: throws vs::Failure and leaves the file as it
// was.
void SetDefaultFolder(const QString& folder);
// "<program folder>/Data Files/": the sample input data files.
QString GetDataFolder();
// "<program folder>/Help Files/": the help topic files.
QString GetHelpFolder();

// The user's documents folder as the system reports it now (created when missing).
QString DocumentsFolder();
// The settings file's full path.
QString SettingsFilePath();
// The folder of the running program, without a trailing "/".
QString ProgramFolder();

// `folder` followed by `name`, with exactly one "/" between them.
QString joinPath(const QString& folder, const QString& name);
// The folder part of `filePath`, ending in "/".
QString folderOf(const QString& filePath);

}  // namespace vs
