#!/usr/bin/python3
"""The file managers' menus as installed, run as the file managers run them.

Installs the build into a scratch root, reads Dolphin's service menu, Nemo's actions, the
Nautilus scripts and the application's desktop entry from there, expands each entry's
command line on real photos the way its file manager does (the desktop entry rules for
Dolphin, Nemo's own escaping and GLib's splitting for Nemo, Nautilus' arguments and
variables for its scripts), runs it, and checks the copies and the notification that a
notification server on a private session bus receives.

Usage: file_manager_menus_test.py BUILD-DIR INSTALL-PREFIX NOTIFICATION-SERVER
"""
import html
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
from queue import Empty, Queue
from pathlib import Path

from gi.repository import GLib

BUILD, PREFIX, SERVER = sys.argv[1:4]
PHOTOS = Path("/usr/share/backgrounds/mate/nature")
APP_ID = "example.tolvek.Pixmora"
# Bound of every wait for the notification server; reached only when something is wrong.
WAIT_SECONDS = 60


def jpeg_size(path):
    """Width and height from the first frame header of a JPEG file."""
    data = Path(path).read_bytes()
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            raise ValueError(f"{path}: no marker at {i}")
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2 : i + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[i + 5 : i + 9])
            return width, height
        i += 2 + length
    raise ValueError(f"{path}: no frame header")


def key_file(path):
    keys = GLib.KeyFile()
    keys.load_from_file(str(path), GLib.KeyFileFlags.NONE)
    return keys


def optional(get, group, key, default):
    try:
        return get(group, key)
    except GLib.Error:
        return default


def desktop_entry_argv(exec_line, paths):
    """An Exec value expanded as the freedesktop.org desktop entry standard says (and KIO and GIO do):
    split like a shell, %F and %U as one argument each per file, %f and %u the first."""
    argv = []
    for arg in GLib.shell_parse_argv(exec_line)[1]:
        if arg in ("%F", "%U"):
            argv += [p if arg == "%F" else Path(p).as_uri() for p in paths]
        elif arg in ("%f", "%u"):
            argv += [paths[0] if arg == "%f" else Path(paths[0]).as_uri()] if paths else []
        else:
            argv.append(arg.replace("%%", "%"))
    return argv


def nemo_argv(action, paths):
    """A Nemo action's Exec expanded as Nemo does it: each path with quotes, tabs and
    backslashes escaped (a newline quoted), spaces too with EscapeSpaces, the paths joined
    by spaces in place of %F, and the line split by GLib's shell rules."""
    keys = key_file(action)
    group = "Nemo Action"
    escape_spaces = optional(keys.get_boolean, group, "EscapeSpaces", False)
    quote = {"single": "'", "double": '"', "backtick": "`"}.get(
        optional(keys.get_string, group, "Quote", ""), "")

    def escaped(path):
        out = ""
        for c in path:
            if c in "'\"\t\\":
                out += "\\" + c
            elif c == "\n":
                out += "'\n'"
            elif c == " " and escape_spaces:
                out += "\\ "
            else:
                out += c
        return quote + out + quote

    exec_line = keys.get_string(group, "Exec")
    if exec_line.startswith("<") and exec_line.endswith(">"):
        exec_line = str(Path(action).parent / exec_line[1:-1])
    exec_line = exec_line.replace("%F", " ".join(escaped(p) for p in paths), 1)
    return GLib.shell_parse_argv(exec_line)[1]


class FileManagerMenus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="pixmora-menus-"))
        cls.root = cls.scratch / "root"
        subprocess.run(["cmake", "--install", BUILD], check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, DESTDIR=str(cls.root)))
        cls.usr = cls.root / PREFIX.lstrip("/")
        home = cls.scratch / "home"
        runtime = cls.scratch / "runtime"
        home.mkdir()
        runtime.mkdir(mode=0o700)
        cls.env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                       XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                       PATH=f"{cls.usr / 'bin'}:{os.environ['PATH']}", LC_ALL="C.UTF-8")
        cls.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                   env=cls.env)
        cls.env["DBUS_SESSION_BUS_ADDRESS"] = cls.lines_of(cls.bus).get(timeout=WAIT_SECONDS).strip()
        cls.server = subprocess.Popen(["/usr/bin/python3", SERVER], stdout=subprocess.PIPE,
                                      text=True, env=cls.env)
        cls.records = cls.lines_of(cls.server)
        assert cls.records.get(timeout=WAIT_SECONDS) == "ready\n"

    @classmethod
    def tearDownClass(cls):
        for process in (cls.server, cls.bus):
            process.terminate()
            process.wait()
        shutil.rmtree(cls.scratch)

    @staticmethod
    def lines_of(process):
        """The lines of a process' output as they come, "" at its end."""
        lines = Queue()

        def read():
            for line in process.stdout:
                lines.put(line)
            lines.put("")

        threading.Thread(target=read, daemon=True).start()
        return lines

    def next_notification(self):
        try:
            line = self.records.get(timeout=WAIT_SECONDS)
        except Empty:
            raise AssertionError(f"no notification within {WAIT_SECONDS} s") from None
        self.assertTrue(line, "the notification server ended")
        record = json.loads(line)
        # A server with body markup shows the body's entities as their characters.
        record["body"] = html.unescape(record["body"])
        return record

    def assert_no_notification(self):
        self.assertTrue(self.records.empty(), "a notification more than expected")

    def setUp(self):
        self.work = Path(tempfile.mkdtemp(dir=self.scratch))
        self.trip = self.work / "Summer trip"
        self.trip.mkdir()
        shutil.copy(PHOTOS / "Aqua.jpg", self.trip / "it's Aqua.jpg")
        shutil.copy(PHOTOS / "Blinds.jpg", self.trip / "Blinds.jpg")
        self.selection = [str(self.trip / "it's Aqua.jpg"), str(self.trip / "Blinds.jpg")]

    def tearDown(self):
        self.assert_no_notification()

    def data(self, *parts):
        return self.usr / "share" / Path(*parts)

    def service_menu(self):
        return self.data("kio/servicemenus", f"{APP_ID}.desktop")

    def dolphin_argv(self, action, paths):
        return desktop_entry_argv(key_file(self.service_menu()).get_string(
            f"Desktop Action {action}", "Exec"), paths)

    def nemo_action(self, entry):
        return self.data("nemo/actions", f"pixmora-{entry}.nemo_action")

    def run_menu(self, argv, cwd=None, env=None, expect_status=0):
        argv = [self.staged(argv[0])] + argv[1:]
        result = subprocess.run(argv, cwd=cwd or self.work, env=env or self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertEqual(result.returncode, expect_status, result.stderr)
        return result

    def staged(self, program):
        """An installed program named by its absolute path is the one staged in the root."""
        if program.startswith(PREFIX + "/"):
            return str(self.root / program.lstrip("/"))
        return program

    def assert_halved(self, sources, folder):
        for source in sources:
            width, height = jpeg_size(source)
            self.assertEqual(jpeg_size(folder / Path(source).name), (width // 2, height // 2))

    def assert_fitted(self, sources, folder):
        for source in sources:
            width, height = jpeg_size(source)
            copy_width, copy_height = jpeg_size(folder / Path(source).name)
            if max(width, height) <= 1600:
                self.assertEqual((copy_width, copy_height), (width, height))
            else:
                self.assertEqual(max(copy_width, copy_height), 1600)
                self.assertLessEqual(min(copy_width, copy_height), 1600)
                self.assertAlmostEqual(copy_width / copy_height, width / height, delta=0.01)

    def assert_told(self, notification, summary, counts, folder):
        self.assertEqual(notification["app_name"], "Pixmora")
        self.assertEqual(notification["app_icon"], APP_ID)
        self.assertEqual(notification["summary"], summary)
        lines = notification["body"].split("\n")
        self.assertEqual(lines[0], counts)
        self.assertEqual(lines[1], f"Copies in {folder}")
        return lines[2:]

    def test_resize_to_half_from_dolphin_and_nemo(self):
        output = self.trip / "Summer trip"
        for argv in (self.dolphin_argv("halve", self.selection),
                     nemo_argv(self.nemo_action("halve"), self.selection)):
            with self.subTest(argv=argv):
                self.assertEqual(argv[-2:], self.selection)
                self.run_menu(argv)
                self.assert_halved(self.selection, output)
                self.assertEqual(self.assert_told(self.next_notification(), "Pixmora: 2 photos resized",
                                                  "2 written, 0 failed", output), [])
                shutil.rmtree(output)

    def test_fit_for_the_web_on_a_folder_from_dolphin_and_nemo(self):
        # The folder's own photos go to the sub folder named after it, those of its sub
        # folder into that one's own.
        shutil.copy(PHOTOS / "FreshFlower.jpg", self.trip / "FreshFlower.jpg")
        day = self.trip / "Day 2"
        day.mkdir()
        shutil.copy(PHOTOS / "Garden.jpg", day / "Garden.jpg")
        for argv in (self.dolphin_argv("web", [str(self.trip)]),
                     nemo_argv(self.nemo_action("web"), [str(self.trip)])):
            with self.subTest(argv=argv):
                self.run_menu(argv)
                self.assert_fitted(self.selection + [str(self.trip / "FreshFlower.jpg")],
                                   self.trip / "Summer trip")
                self.assert_fitted([str(day / "Garden.jpg")], day / "Day 2")
                self.assert_told(self.next_notification(), "Pixmora: 4 photos resized",
                                 "4 written, 0 failed", self.trip / "Summer trip")
                shutil.rmtree(self.trip / "Summer trip")
                shutil.rmtree(day / "Day 2")

    def test_failures_are_told_with_their_reason(self):
        bad = self.trip / "broken.jpg"
        bad.write_bytes(b"not a photo")
        # pixmora-batch starts no new file after one it cannot read: that one comes last.
        self.run_menu(self.dolphin_argv("halve", [self.selection[1], str(bad)]), expect_status=1)
        self.assert_halved(self.selection[1:], self.trip / "Summer trip")
        failures = self.assert_told(self.next_notification(), "Pixmora: 1 photo failed",
                                    "1 written, 1 failed", self.trip / "Summer trip")
        self.assertEqual(failures, [f"{bad}: not a JPEG file"])

        self.run_menu(nemo_argv(self.nemo_action("web"), [str(bad)]), expect_status=1)
        notification = self.next_notification()
        self.assertEqual(notification["summary"], "Pixmora: no photo resized, 1 photo failed")
        self.assertIn(f"{bad}: not a JPEG file", notification["body"].split("\n"))

    def test_a_run_that_cannot_start_says_so(self):
        helper = self.dolphin_argv("halve", self.selection)[0]
        # pixmora-batch refuses the command line: its own words reach the desktop.
        self.run_menu([helper, "--ratio", "0", "--", *self.selection], expect_status=2)
        notification = self.next_notification()
        self.assertEqual(notification["summary"], "Pixmora could not resize the selection")
        self.assertTrue(notification["body"].startswith("Nothing was written.\npixmora-batch: "),
                        notification["body"])
        # No pixmora-batch at all: only the tools the helper needs besides it.
        tools = self.work / "tools"
        tools.mkdir()
        for tool in ("mktemp", "cat", "grep", "sed", "head", "tail", "dirname", "basename",
                     "notify-send"):
            (tools / tool).symlink_to(shutil.which(tool))
        lost = dict(self.env, PATH=str(tools))
        self.run_menu(self.dolphin_argv("halve", self.selection), env=lost, expect_status=127)
        notification = self.next_notification()
        self.assertEqual(notification["summary"], "Pixmora could not resize the selection")
        self.assertIn("pixmora-batch could not be started", notification["body"])
        # A folder without a photo.
        empty = self.work / "empty"
        empty.mkdir()
        self.run_menu(self.dolphin_argv("halve", [str(empty)]))
        self.assertEqual(self.next_notification()["summary"], "Pixmora found no JPEG photo")
        self.assertFalse((self.trip / "Summer trip").exists())

    def test_a_desktop_without_notifications_keeps_a_good_run_good(self):
        silent = dict(self.env, DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.work}/no-bus")
        result = self.run_menu(nemo_argv(self.nemo_action("halve"), self.selection), env=silent)
        self.assert_halved(self.selection, self.trip / "Summer trip")
        self.assertIn("no notification shown: Pixmora: 2 photos resized", result.stderr)

    def test_nautilus_scripts_take_its_arguments_or_its_paths(self):
        shipped = self.data("pixmora/nautilus-scripts")
        self.assertEqual(sorted(str(p.relative_to(shipped)) for p in shipped.rglob("*")),
                         ["Pixmora", "Pixmora/Fit into 1600 px for the web",
                          "Pixmora/Resize to 50 % here"])
        # Copied as the scripts say, with the helper they run staged.
        scripts = Path(self.env["XDG_DATA_HOME"]) / "nautilus/scripts/Pixmora"
        shutil.rmtree(scripts, ignore_errors=True)
        scripts.mkdir(parents=True)
        helper = self.dolphin_argv("halve", self.selection)[0]
        for script in (shipped / "Pixmora").iterdir():
            text = script.read_text()
            self.assertIn(f"exec {helper} ", text)
            (scripts / script.name).write_text(text.replace(helper, self.staged(helper)))
            (scripts / script.name).chmod(0o755)
        names = [Path(p).name for p in self.selection]
        paths_variable = "".join(p + "\n" for p in self.selection)
        # In a folder: names relative to it; in search results: addresses, paths apart.
        for arguments in (names, [Path(p).as_uri() for p in self.selection]):
            with self.subTest(arguments=arguments):
                env = dict(self.env, NAUTILUS_SCRIPT_SELECTED_FILE_PATHS=paths_variable)
                self.run_menu([str(scripts / "Resize to 50 % here"), *arguments], cwd=self.trip,
                              env=env)
                self.assert_halved(self.selection, self.trip / "Summer trip")
                self.assert_told(self.next_notification(), "Pixmora: 2 photos resized",
                                 "2 written, 0 failed", self.trip / "Summer trip")
                shutil.rmtree(self.trip / "Summer trip")
        self.run_menu([str(scripts / "Fit into 1600 px for the web"), *names], cwd=self.trip)
        self.assert_fitted(self.selection, self.trip / "Summer trip")
        self.next_notification()

    def test_resize_with_pixmora_opens_the_window_as_open_with_does(self):
        # The window itself takes the files; this entry must hand them over exactly as the
        # application's own entry does.
        application = self.data("applications", f"{APP_ID}.desktop")
        expected = desktop_entry_argv(key_file(application).get_string("Desktop Entry", "Exec"),
                                      self.selection)
        self.assertEqual(expected, ["pixmora", *self.selection])
        self.assertEqual(self.dolphin_argv("open", self.selection), expected)
        self.assertEqual(nemo_argv(self.nemo_action("open"), self.selection), expected)
        self.assertTrue(os.access(shutil.which("pixmora", path=self.env["PATH"]), os.X_OK))
        self.assertTrue(str(shutil.which("pixmora", path=self.env["PATH"])).startswith(str(self.usr)))

    def test_menus_offer_the_three_entries_for_photos_and_folders(self):
        menu = key_file(self.service_menu())
        self.assertEqual(menu.get_string_list("Desktop Entry", "MimeType"),
                         ["image/jpeg", "inode/directory"])
        self.assertEqual([menu.get_string(f"Desktop Action {a}", "Name")
                          for a in menu.get_string_list("Desktop Entry", "Actions")],
                         ["Resize with Pixmora", "Resize to 50 % here", "Fit into 1600 px for the web"])
        for entry, name in (("open", "Resize with Pixmora"), ("halve", "Resize to 50 % here"),
                            ("web", "Fit into 1600 px for the web")):
            action = key_file(self.nemo_action(entry))
            self.assertEqual(action.get_string("Nemo Action", "Name"), name)
            self.assertEqual(action.get_string("Nemo Action", "Selection"), "notnone")
            self.assertEqual(action.get_string_list("Nemo Action", "Mimetypes"), ["image/jpeg"])
            self.assertEqual(action.get_string_list("Nemo Action", "Extensions"), ["dir"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
