#!/usr/bin/env python3
"""The XP import check names exactly what keeps a program from starting on Windows XP SP3.

Arguments: the check, the folder of export lists, a program with Vista-only imports, a program whose
header asks for Vista.
"""

import subprocess
import sys
import unittest

CHECK, EXPORTS, VISTA_IMPORTS, VISTA_HEADER = sys.argv[1:5]


def run(program, exports=EXPORTS):
    done = subprocess.run([sys.executable, CHECK, program, exports], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class XpImportsCheck(unittest.TestCase):
    def test_names_each_missing_function_and_each_dll_without_a_list_and_nothing_else(self):
        code, lines = run(VISTA_IMPORTS)
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 2, lines)
        self.assertRegex(lines[0] + lines[1], r"KERNEL32\.dll: GetTickCount64 is not exported")
        self.assertRegex(lines[0] + lines[1], r"dwmapi\.dll: no list .*\(imports DwmFlush\)")

    def test_names_header_versions_later_than_xp(self):
        code, lines = run(VISTA_HEADER)
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 2, lines)
        self.assertIn("operating-system version 6.0", lines[0])
        self.assertIn("subsystem version 6.0", lines[1])

    def test_refuses_to_pass_without_the_lists(self):
        self.assertEqual(run(VISTA_HEADER, EXPORTS + "/missing")[0], 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
