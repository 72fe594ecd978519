@echo off
rem Runs Vexmora's Win32 and end-to-end tests on this machine: the shipped Vexmora.exe and the stand-in
rem game beside it, driven with the mouse and keyboard as a user would. Leave both alone while it runs.
rem Ends with one line "tests: N passed, M failed"; each program's output is kept in logs\.
rem   run-tests                    every test, as the project's test command runs them
rem   run-tests win32              the Win32 tests
rem   run-tests e2e [FILTER]       the end-to-end tests, or those a GoogleTest filter picks
rem   run-tests soak K/N           slice K of N of the soak
"%~dp0test-runner.exe" %*
set status=%errorlevel%
rem Started by a double click, the window would close before the last line could be read.
if "%~1"=="" pause
exit /b %status%
