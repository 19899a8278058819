#!/usr/bin/env python3
"""The translations check run over a small tree: a window source and two .ts files, with
one fault planted at a time.

Usage: check_translations_test.py CHECK_TRANSLATIONS_SCRIPT LUPDATE
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = None
LUPDATE = None

SOURCE = """#include <QCoreApplication>
QString Caption() { return QCoreApplication::translate("Window", "Start"); }
QString Reason() {
    return QCoreApplication::translate("Window", "Erreur JPEG #%1", "%2 says why");
}
"""


def ts(language, start="Démarrer", reason="Erreur JPEG #%1 : %2", extra=""):
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{language}" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>Start</source>
        <translation>{start}</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%2 says why</comment>
        <translation>{reason}</translation>
    </message>{extra}
</context>
</TS>
"""


class CheckTranslationsTest(unittest.TestCase):
    def run_checker(self, source=SOURCE, french=None, german=None):
        with tempfile.TemporaryDirectory() as root:
            (Path(root) / "ui").mkdir()
            (Path(root) / "ui" / "window.cpp").write_text(source)
            folder = Path(root) / "translations"
            folder.mkdir()
            (folder / "pixmora_fr.ts").write_text(french or ts("fr"))
            (folder / "pixmora_de.ts").write_text(
                german or ts("de", "Start", "JPEG-Fehler Nr. %1: %2"))
            done = subprocess.run([sys.executable, CHECKER, LUPDATE, root, str(folder)],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_complete_translations_pass(self):
        code, output = self.run_checker()
        self.assertEqual(code, 0, output)

    def test_a_new_text_is_named_in_each_file(self):
        code, output = self.run_checker(
            SOURCE + 'QString S() { return QCoreApplication::translate("Window", "&Stop"); }\n')
        self.assertEqual(code, 1)
        self.assertIn("pixmora_fr.ts: no translation: Window: '&Stop'", output)
        self.assertIn("pixmora_de.ts: no translation: Window: '&Stop'", output)

    def test_an_unfinished_translation_fails(self):
        unfinished = ts("fr").replace("<translation>Démarrer", '<translation type="unfinished">Lancer')
        code, output = self.run_checker(french=unfinished)
        self.assertEqual(code, 1)
        self.assertIn("pixmora_fr.ts: unfinished translation 'Lancer': Window: 'Start'", output)

    def test_a_text_gone_from_the_sources_fails(self):
        gone = """
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>"""
        code, output = self.run_checker(french=ts("fr", extra=gone))
        self.assertEqual(code, 1)
        self.assertIn("no longer in the sources (remove it): Window: 'Clear list'", output)

    def test_a_translation_that_drops_a_place_fails(self):
        code, output = self.run_checker(german=ts("de", "Start", "JPEG-Fehler"))
        self.assertEqual(code, 1)
        self.assertIn("drops %1", output)

    def test_a_place_nothing_fills_fails(self):
        code, output = self.run_checker(german=ts("de", "Start %3", "JPEG-Fehler Nr. %1: %2"))
        self.assertEqual(code, 1)
        self.assertIn("uses %3, which nothing fills", output)


if __name__ == "__main__":
    CHECKER, LUPDATE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
