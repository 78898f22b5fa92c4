// Stands in for the programs the designer starts (make, the Java runtime): appends its command
// line to "recorded.txt" in the directory it was started in.
#include <windows.h>

#include <cstdio>

int main() {
    FILE* file = std::fopen("recorded.txt", "a");
    if (!file)
        return 1;
    std::fprintf(file, "%s\n", GetCommandLineA());
    return std::fclose(file) == 0 ? 0 : 1;
}
