// Whether a program that a run starts can be found, as the system's start finds it: a path with
// a "/" names the file itself; a bare name is looked for in the folders of the search path.
#pragma once
#include <string>

namespace yfe {

// True when `program` names an executable file, itself or in a folder of `searchPath` (folders
// separated by ':', an empty entry meaning the current folder, as PATH has them).
bool ProgramFound(const std::string& program, const std::string& searchPath);
// The file that `program` names, as ProgramFound looks for it: `program` itself when it holds a
// "/", else the first folder's entry; empty when there is none.
std::string FindProgram(const std::string& program, const std::string& searchPath);

// What the Launch panel's preview says first when DOSBox cannot be found; empty when it can.
std::string MissingProgramText(const std::string& program, const std::string& searchPath);

}  // namespace yfe
