/* Holds a file open with no sharing, as a program that uses it does (a virus scanner, an editor):
 * nothing else may write, rename or delete it until this ends. It ends when STOP_FILE appears.
 *   hold_file.exe FILE STOP_FILE
 * Prints "held" once the file is open; exits 1 if it cannot be opened. */
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        fputs("usage: hold_file FILE STOP_FILE\n", stderr);
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    puts("held");
    fflush(stdout);
    /* At most ten minutes, so that a test that fails early leaves nothing running. */
    for (int i = 0; i < 6000 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    CloseHandle(file);
    return 0;
}
