#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace potluck::import_tool {

class Project;

// Runs one operation, written "Name" or "Name=argument". What it changes waits for the project's `Commit`.
void RunOperation(Project& project, std::string_view request);

std::vector<std::string> DescribeOperations();  // "LoadShop=FILE", for the help

}  // namespace potluck::import_tool
