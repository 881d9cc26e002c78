/*
 * Forwards each document operation to the folder and hands its result back unchanged, so names and
 * failures are treated as the folder treats them.
 */
#include "game/documents.h"

std::optional<std::string> FolderDocuments::read(const std::string& name) {
    return folder_.read(name);
}

bool FolderDocuments::write(const std::string& name, const std::string& text) {
    return folder_.write(name, text);
}

eng::ReadResult FolderDocuments::readChecked(const std::string& name) {
    return folder_.readFile(name);
}

bool FolderDocuments::rename(const std::string& from, const std::string& to) {
    return folder_.rename(from, to);
}
