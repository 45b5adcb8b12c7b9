// Tests only: the program that the Windows start tests launch. It appends
// the arguments it was started with, as the programs see them, to the file
// "start-record.txt" in its current folder: one line, the arguments joined
// by '|'.
#include <string>

#include "edge/platform.h"

int main(int argc, char** argv) {
  const edge::ProcessStart start = edge::InitProcess(argc, argv);
  std::string record;
  for (const std::string& argument : start.arguments) {
    record += (record.empty() ? "" : "|") + argument;
  }
  record += '\n';
  edge::File file;
  if (edge::CreateForWriting("start-record.txt", &file) != edge::kOk) return 1;
  const bool written = edge::WriteToFile(file, record) == edge::kOk;
  return edge::CloseFile(file) == edge::kOk && written ? 0 : 1;
}
