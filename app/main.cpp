/*
 * Turns the command line into an exit code: 0 for help, 2 for a bad option, otherwise whatever
 * RunApp returns.
 */
#include <cstdio>

#include "app/app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  const parents::ParseResult parsed = parents::ParseOptions(argc, argv);
  if (parsed.help) {
    std::fputs(parents::Usage(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "parents: %s\n%s", parsed.error.c_str(), parents::Usage());
    return 2;
  }
  return parents::RunApp(parsed.options);
}
