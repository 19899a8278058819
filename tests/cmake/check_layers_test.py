#!/usr/bin/env python3
"""The layering check run over small trees, each with one include planted.

Usage: check_layers_test.py CHECK_LAYERS_SCRIPT
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = None

# A tree every rule allows: each layer includes the one below it.
CLEAN = {
    "engine/core/errors.h": '#pragma once\n#include <string>\n',
    "engine/files/source_file.h": '#pragma once\n#include "engine/core/errors.h"\n',
    "engine/codec/jpeg_image.h": '#pragma once\n#include "engine/files/source_file.h"\n',
    "engine/run/batch_run.cpp": '#include "engine/codec/jpeg_image.h"\n#include <queue>\n',
    "collect/settings.cpp": '#include "engine/run/batch_run.h"\n',
    "cli/batch_command.cpp": '#include "collect/settings.h"\n#include "update/app_identity.h"\n',
    "ui/uf_main.cpp": '#include <QWidget>\n#include <QtCore/QObject>\n#include "update/a.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def run_checker(self, planted):
        with tempfile.TemporaryDirectory() as root:
            for name, text in {**CLEAN, **planted}.items():
                path = Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_a_tree_within_the_layers_passes(self):
        code, errors = self.run_checker({})
        self.assertEqual(code, 0, errors)
        self.assertEqual(errors, "")

    def test_an_include_that_is_not_below_fails_naming_file_and_line(self):
        # (file planted, its text, the file:line the checker must name)
        cases = [
            ("engine/core/pixel_buffer.cpp", '#include "engine/core/errors.h"\n'
             '#include "engine/memory/memory_budget.h"\n', "engine/core/pixel_buffer.cpp:2:"),
            ("engine/files/source_file.cpp", '// reads\n#include "engine/codec/jpeg_errors.h"\n',
             "engine/files/source_file.cpp:2:"),
            ("engine/memory/pool.cpp", '#include "engine/files/x.h"\n', "engine/memory/pool.cpp:1:"),
            ("engine/codec/jpeg_encoder.h", '#pragma once\n  #  include "engine/resample/p.h"\n',
             "engine/codec/jpeg_encoder.h:2:"),
            ("engine/resample/shrink.cpp", '#include "engine/run/batch_run.h"\n',
             "engine/resample/shrink.cpp:1:"),
            ("engine/run/preview.cpp", '#include "collect/settings.h"\n', "engine/run/preview.cpp:1:"),
            ("engine/text/number_text.cpp", '#include "engine/files/f.h"\n',
             "engine/text/number_text.cpp:1:"),
            ("collect/file_list.cpp", '#include "ui/uf_main.h"\n', "collect/file_list.cpp:1:"),
            ("collect/ini_file.cpp", '#include "cli/batch_options.h"\n', "collect/ini_file.cpp:1:"),
            ("update/http_client.cpp", '#include "cli/escaped_text.h"\n', "update/http_client.cpp:1:"),
            ("cli/terminal_view.cpp", '#include "ui/failure_box.h"\n', "cli/terminal_view.cpp:1:"),
            ("ui/uf_main.h", '#include "cli/batch_command.h"\n', "ui/uf_main.h:1:"),
            ("engine/run/preview.h", "#include <QImage>\n", "engine/run/preview.h:1:"),
            ("collect/settings.cpp", "#include <QtCore/QSettings>\n", "collect/settings.cpp:1:"),
            ("engine/geometry/box.h", "#pragma once\n", "engine/geometry/box.h:1:"),
            ("engine/run/r.cpp", '#include "engine/loose.h"\n', "engine/run/r.cpp:1:"),
        ]
        for name, text, where in cases:
            with self.subTest(file=name):
                code, errors = self.run_checker({name: text})
                self.assertEqual(code, 1, errors)
                self.assertIn(where, errors)
                self.assertEqual(len([line for line in errors.splitlines() if ":" in line]), 1,
                                 errors)


if __name__ == "__main__":
    CHECKER = sys.argv.pop(1)
    unittest.main()
