#include "game/documents.h"

#include "engine/io/Folder.h"

std::optional<std::string> FolderDocuments::read(const std::string& name) {
    return folder_.read(name);
}

bool FolderDocuments::write(const std::string& name, const std::string& text) {
    return folder_.write(name, text);
}
