#include "app/win32/LocalClock.h"

#include <windows.h>

LocalTime LocalNow() {
  SYSTEMTIME time;
  GetLocalTime(&time);
  return {time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}
