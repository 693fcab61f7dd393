/*
 * Places the level record beside the store's file, or in memory for an empty path. Only the last
 * extension is replaced: my.save.json gives my.save.resume.json.
 */
#include "app/resumeFile.h"

#include <filesystem>

namespace sb {

std::string resumePathBeside(const std::string& storePath) {
  std::filesystem::path store(storePath);
  return (store.parent_path() / (store.stem().string() + ".resume.json")).string();
}

std::unique_ptr<Document> resumeDocumentBeside(const std::string& storePath, const MessageSink& messages) {
  if (storePath.empty()) return std::make_unique<MemoryDocument>();
  return std::make_unique<FileDocument>(resumePathBeside(storePath), messages);
}

}  // namespace sb
