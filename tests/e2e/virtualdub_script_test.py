"""The script reader that the clipweld cases check their names with."""
import unittest

from virtualdub_script import ParseError, calls, opened_and_saved

SETTINGS = b"VirtualDub.audio.SetSource(1);\r\nVirtualDub.video.SetRange();"


class VirtualDubScriptTest(unittest.TestCase):
    def test_escapes(self):
        # Hex digits in either case; any other escaped character is itself.
        script = rb'VirtualDub.Open("\\\\srv\\a\xd0\xB0\"\q\n\a","",0);'
        self.assertEqual([("VirtualDub.Open", [b'\\\\srv\\a\xd0\xb0"q\n\x07', b"", 0])],
                         calls(script))

    def test_file_names(self):
        script = (rb'VirtualDub.Open("C:\\\xd0\xad\xd1\x84.avi","",0);' + b"\r\n"
                  + rb'VirtualDub.Append("a\xd0\xe2.avi");VirtualDub.SaveAVI("b\x00c");' + SETTINGS)
        self.assertEqual([("Open", "C:\\Эф.avi"), ("Append", "a"), ("SaveAVI", "b")],
                         opened_and_saved(script))

    def test_parse_errors(self):
        for script in [b'VirtualDub.Open(""D:\\\\a.avi"","",0);', rb'VirtualDub.Open("\x4g");',
                       rb'VirtualDub.Open("\x4");', b'VirtualDub.Open("a);', b"VirtualDub.Close()"]:
            with self.subTest(script=script), self.assertRaises(ParseError):
                calls(script)

    def test_nul_ends_a_string_and_the_rest_is_script(self):
        script = b'VirtualDub.Open("a.avi\0);VirtualDub.Exit(7);VirtualDub.Close();'
        self.assertEqual([("VirtualDub.Open", [b"a.avi"]), ("VirtualDub.Exit", [7]),
                          ("VirtualDub.Close", [])], calls(script))

    def test_injected_statement_is_a_call(self):
        script = b'VirtualDub.Open("x");VirtualDub.SaveAVI("C:\\\\evil.avi");VirtualDub.Open("","",0);'
        self.assertEqual([("Open", "x"), ("SaveAVI", "C:\\evil.avi"), ("Open", "")],
                         opened_and_saved(script))


if __name__ == "__main__":
    unittest.main()
