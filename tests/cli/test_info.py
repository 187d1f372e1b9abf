#!/usr/bin/env python3
"""--list, --version and --help."""

from cli_cases import Checker, cli_path, run
from test_failures import ALL_PAGES, USAGE


def main():
    binary = cli_path()
    c = Checker()
    c.expect("--version", run(binary, ["--version"], "C"), 0, "welmiar 0.9.5\n", "")
    listing = "".join(p + "\n" for p in ALL_PAGES)
    c.expect("--list", run(binary, ["--list"], "pl_PL.UTF-8"), 0, listing, "")
    for option in ("--help", "-h"):
        status, out, err = run(binary, [option], "C")
        c.check(option, status == 0 and err == b"" and out.startswith(USAGE.encode()),
                repr((status, out[:200], err)))
        for documented in (b"--batch", b"--list", b"--version", b"Exit status"):
            c.check("%s mentions %s" % (option, documented), documented in out)
    c.finish()


if __name__ == "__main__":
    main()
