/*
 * Finds the settings files, reads them into one result and writes the account's own. Paths() puts
 * the school folders first and the account's file last, and ReadAll() goes through them in that
 * order with a single SettingsReading, so a later file is read on top of the earlier ones.
 * SaveForAccount() writes to AccountPath(), the last file read.
 */
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdlib>

namespace settings_files {

namespace {

constexpr const char* kFile = "/VERTISO/VERTISO.conf";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $XDG_CONFIG_DIRS lists the most important folder first; it is read last.
std::vector<std::string> SchoolFolders() {
  const std::string listed = Environment("XDG_CONFIG_DIRS");
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= listed.size() && !listed.empty()) {
    // With no further colon find() gives npos, cut here to the length; start then passes it and
    // the loop ends.
    const std::size_t end = std::min(listed.find(':', start), listed.size());
    // Empty and relative entries are skipped; inserting at the front reverses the list, so
    // "/a:b:/c" gives /c, then /a.
    if (end > start && listed[start] == '/') folders.insert(folders.begin(), listed.substr(start, end - start));
    start = end + 1;
  }
  if (folders.empty()) folders.push_back("/etc/xdg");
  return folders;
}

}  // namespace

std::string AccountPath() {
  std::string home = Environment("XDG_CONFIG_HOME");
  if (home.empty() || home.front() != '/') home = Environment("HOME") + "/.config";
  return home + kFile;
}

std::vector<std::string> Paths() {
  std::vector<std::string> paths;
  for (const std::string& folder : SchoolFolders()) paths.push_back(folder + kFile);
  paths.push_back(AccountPath());
  return paths;
}

vertiso::SettingsReading ReadAll() {
  vertiso::SettingsReading reading;
  for (const std::string& path : Paths()) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) continue;
    if (!file.open(QIODevice::ReadOnly)) {
      reading.problems.push_back(path + " : ce fichier de réglages ne peut pas être lu (" +
                                 file.errorString().toStdString() + ").");
      continue;
    }
    vertiso::ReadSettingsFile(file.readAll().toStdString(), path, reading);
  }
  return reading;
}

std::optional<std::string> SaveForAccount(const vertiso::TeacherSettings& settings) {
  const QString path = QString::fromStdString(AccountPath());
  QSaveFile file(path);
  // QSaveFile writes to a temporary file that commit() puts in place, so a failed write leaves the
  // old settings whole.
  const bool saved = QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                     file.write(QByteArray::fromStdString(vertiso::SettingsFileText(settings))) >= 0 && file.commit();
  if (saved) return std::nullopt;
  return "Les réglages n'ont pas pu être enregistrés dans " + path.toStdString() + " (" +
         file.errorString().toStdString() + ").";
}

}  // namespace settings_files
