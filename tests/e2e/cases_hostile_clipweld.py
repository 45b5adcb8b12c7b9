"""clipweld in a hostile environment: started where /proc is missing, from a
folder whose name has no code page 1251 form, with such an argument. The
script lands beside the program or nowhere, and a failure is never silent."""
from cases_clipweld import (A_AVI, AT_CREATE_SCRIPT, AT_OPEN_LIST, B_AVI, JOIN_END, SCRIPT,
                            TWO_FILES, append_line, clip, error_line, open_line)

AT_START = "00403A08"
JOINED = open_line(A_AVI) + append_line(B_AVI)

CASES = [
    # --- started where /proc is missing --------------------------------------
    clip(
        "no_proc_script_beside_the_program",
        args=["list.txt"],
        exe_folder="tools",
        files={"list.txt": TWO_FILES},
        stdout=JOINED,
        out_files={"tools/" + SCRIPT: JOINED + JOIN_END, SCRIPT: None},
        proc_hidden="path",
        runners=("native",),
    ),
    # Nothing names the program's own file: no script anywhere, the old one
    # beside the program untouched.
    clip(
        "no_proc_and_no_path_of_its_own_file_is_reported",
        args=["list.txt"],
        exe_folder="tools",
        files={"list.txt": TWO_FILES, "tools/" + SCRIPT: b"old script"},
        stdout=error_line(3, AT_START),
        exit=3,
        out_files={"tools/" + SCRIPT: b"old script", SCRIPT: None},
        proc_hidden="handle",
        runners=("native",),
    ),
    # --- names Windows refuses ------------------------------------------------
    # The program's folder "工具" is "??" to the program.
    clip(
        "program_folder_without_a_cp1251_form_is_refused",
        args=["list.txt"],
        exe_folder="工具",
        files={"list.txt": TWO_FILES, "??/keep": b""},
        stdout=error_line(123, AT_CREATE_SCRIPT),
        exit=123,
        out_files={"??/" + SCRIPT: None, "工具/" + SCRIPT: None},
    ),
    clip(
        "list_name_without_a_cp1251_form_is_refused",
        args=["列表.txt"],
        files={"??.txt": TWO_FILES},
        stdout=error_line(123, AT_OPEN_LIST),
        exit=123,
        out_files={SCRIPT: b""},
    ),
]
