#pragma once
// Where the desktop and headless programs keep the record of a level in progress: beside the
// store's file, under the store's name without its last extension and then ".resume.json"
// (the store Dediz.json keeps Dediz.resume.json beside it). Without a store file the record
// lasts as long as the program.
#include <memory>
#include <string>

#include "runtime/services/document.h"

namespace sb {

std::string resumePathBeside(const std::string& storePath);
// The record's document: a file beside the store, or one in memory when storePath is empty.
std::unique_ptr<Document> resumeDocumentBeside(const std::string& storePath, const MessageSink& messages);

}  // namespace sb
