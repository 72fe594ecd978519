#pragma once

#include <windows.h>

#include <string>

// How many kernel handles, GDI objects and USER objects a process holds. Where the system's own count is
// missing, as GetGuiResources and GetProcessHandleCount are under Wine, it is taken another way: the
// system handle list filtered by process, the process's GDI handle table (found through its PEB), and
// the windows that the process owns.
struct ProcessCounts {
  long handles = 0;
  long gdiObjects = 0;
  long userObjects = 0;
};

// `process` needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
ProcessCounts CountsOf(HANDLE process);
// Where each count of CountsOf comes from on this system.
std::string CountSources();
std::string Describe(const ProcessCounts& counts);
// Creates and releases a few objects of each kind in this process and says whether CountsOf saw them.
bool CountsSeeNewObjects();
