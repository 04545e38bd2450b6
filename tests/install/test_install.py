"""make install and make package, as a user runs them on a built tree.

  test_install.py SOURCE_DIR BUILD_DIR VERSION

VERSION is the project's version as CMake has it. The tree is installed into a temporary DESTDIR
(once with the default PREFIX, once under /usr), the program is run from there, the manual page
is rendered and held against --help, the completion script is driven in bash, and the package
is built, listed and unpacked into a temporary directory (never installed on the machine).
"""
import glob
import gzip
import os
import re
import shutil
import stat
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from support import Failure, check, check_equal, make, need, options_in, run, run_tests  # noqa: E402

# What make install puts under the prefix, and the package under /usr.
INSTALLED = {
    "bin/varnok",
    "share/man/man1/varnok.1.gz",
    "share/doc/varnok/README.md",
    "share/doc/varnok/copyright",
    "share/doc/varnok/changelog.gz",
    "share/bash-completion/completions/varnok",
}


class Context:
    pass


def files_under(root):
    found = set()
    for directory, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(directory, name), root))
    return found


def setup(argv, workdir):
    if len(argv) != 3:
        raise Failure("usage: test_install.py SOURCE_DIR BUILD_DIR VERSION")
    c = Context()
    c.source, c.build, c.version = os.path.abspath(argv[0]), os.path.abspath(argv[1]), argv[2]
    c.workdir = workdir
    c.stage = os.path.join(workdir, "stage")
    make(c.source, "install", {"BUILD": c.build, "PREFIX": "/usr", "DESTDIR": c.stage, "JOBS": "2"})
    c.usr = os.path.join(c.stage, "usr")
    c.program = os.path.join(c.usr, "bin", "varnok")
    c.help = run([c.program, "--help"]).stdout
    c.help_options = options_in(c.help)
    check({"--help", "--version"} <= c.help_options, "--help lists no options: %r" % c.help)
    return c


def test_install_tree_and_default_prefix(c):
    check_equal(files_under(c.stage), {"usr/" + f for f in INSTALLED}, "files installed with PREFIX=/usr")
    mode = os.stat(c.program).st_mode
    check(mode & stat.S_IXOTH and not mode & stat.S_IWOTH, "bin/varnok mode %o" % mode)
    # Without PREFIX the tree goes under /usr/local, inside DESTDIR.
    other = os.path.join(c.workdir, "default-prefix")
    make(c.source, "install", {"BUILD": c.build, "DESTDIR": other, "JOBS": "2"})
    check_equal(files_under(other), {"usr/local/" + f for f in INSTALLED}, "files installed by default")


def sections_of(program):
    """The names of the program's ELF sections and whether it has a symbol table."""
    out = run([need("readelf", "binutils"), "--wide", "--section-headers", program]).stdout
    return set(re.findall(r"^\s*\[\s*\d+\]\s+(\S+)", out, re.M))


def test_installed_program_is_stripped(c):
    sections = sections_of(c.program)
    check(".text" in sections, "readelf shows no sections of %s: %r" % (c.program, sorted(sections)))
    kept = sections & {".symtab", ".comment", ".note", ".debug_info"}
    check(not kept, "bin/varnok keeps the sections %s" % sorted(kept))


def test_licence_is_installed_in_debian_copyright_format(c):
    with open(os.path.join(c.source, "LICENSE")) as f:
        licence = f.read()
    check(licence.startswith("MIT License\n") and "Copyright (c) 2026 the varnok developers\n" in licence,
          "LICENSE begins %r" % licence[:80])
    with open(os.path.join(c.usr, "share/doc/varnok/copyright")) as f:
        copyright = f.read()
    paragraphs = copyright.split("\n\n")
    check(paragraphs[0].startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
          "copyright header %r" % paragraphs[0])
    check_equal(paragraphs[1], "Files: *\nCopyright: 2026 the varnok developers\nLicense: Expat", "files paragraph")
    # The licence's paragraph is LICENSE's text after its copyright line, indented, blank lines as " .".
    text = licence.split("the varnok developers\n", 1)[1].strip("\n")
    expected = "License: Expat\n" + "\n".join(" " + (line or ".") for line in text.split("\n")) + "\n"
    check_equal(paragraphs[2], expected, "licence paragraph")


def test_changelog_is_debian_format_of_the_project_version(c):
    path = os.path.join(c.usr, "share/doc/varnok/changelog.gz")
    check(gzip_header_is_reproducible(path), "changelog not compressed with gzip -n")
    with gzip.open(path, "rt") as f:
        lines = f.read().splitlines()
    check_equal(lines[0], "varnok (%s) unstable; urgency=medium" % c.version, "changelog's first line")
    check(re.fullmatch(r" -- [^<>]+ <[^<>\s]+> {2}\w{3}, \d\d \w{3} \d{4} \d\d:\d\d:\d\d [+-]\d{4}", lines[-1]),
          "changelog's trailer line %r" % lines[-1])


def test_installed_program_prints_the_project_version(c):
    done = run([c.program, "--version"])
    check_equal((done.stdout.splitlines()[:1], done.stderr), (["varnok " + c.version], ""), "--version")


def render_manual_page(page):
    """The page as plain text, as a reader sees it in a UTF-8 terminal 80 columns wide."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANPAGER="cat", PAGER="cat")
    env.pop("MAN_KEEP_FORMATTING", None)
    man = shutil.which("man")
    if man:
        text = run([man, "-l", page], env=env).stdout
    else:
        print("man is not installed (Debian package man-db): rendering with groff -man -Tutf8")
        with gzip.open(page, "rt") as f:
            text = run([need("groff", "groff-base"), "-man", "-Tutf8", "-rLL=80n"], input=f.read(), env=env).stdout
    return re.sub(".\b", "", text)  # overstrikes for bold and underline, where a pager would show them


def test_manual_page_shows_every_option_of_help_and_the_version(c):
    page = os.path.join(c.usr, "share/man/man1/varnok.1.gz")
    text = render_manual_page(page)
    check(text.startswith("VARNOK(1)"), "rendered page begins %r" % text[:80])
    check("varnok " + c.version in text.splitlines()[-1], "page footer %r" % text.splitlines()[-1:])
    for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "OPTIONS", "EXIT STATUS",
                    "ENVIRONMENT", "FILES", "STANDARDS", "NOTES", "EXAMPLES"):
        check(re.search(r"^%s$" % section, text, re.M), "no section %s in the page" % section)
    missing = c.help_options - options_in(text)
    check(not missing, "options of --help missing from the manual page: %s" % sorted(missing))


def test_manual_page_source_has_nothing_to_warn_about(c):
    with gzip.open(os.path.join(c.usr, "share/man/man1/varnok.1.gz"), "rt") as f:
        source = f.read()
    done = run([need("groff", "groff-base"), "-man", "-ww", "-z"], input=source)
    check_equal(done.stderr, "", "groff -man -ww -z")


def complete(c, *words, cwd=None):
    """What the installed completion offers for the last of the words, typed after varnok."""
    script = os.path.join(c.usr, "share/bash-completion/completions/varnok")
    driver = r'''
        source "$1" || exit 3
        spec=$(complete -p varnok) || exit 4
        [[ $spec =~ -F\ ([^ ]+) ]] || exit 5
        shift
        COMP_WORDS=(varnok "$@")
        COMP_CWORD=$#
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        "${BASH_REMATCH[1]}" varnok "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf '%s\n' "${COMPREPLY[@]}"
    '''
    bash = need("bash", "bash")
    done = run([bash, "--norc", "--noprofile", "-c", driver, "bash", script] + list(words), cwd=cwd)
    check_equal(done.stderr, "", "bash said, completing %r" % (words,))
    return [w for w in done.stdout.split("\n") if w]


def test_completion_loads_in_bash_and_completes_options_and_their_words(c):
    cases = [
        (("--fo",), ["--format"]),
        (("--format", ""), ["table", "csv", "json", "geojson", "kml"]),
        (("--format", "="), ["table", "csv", "json", "geojson", "kml"]),  # --format= as bash splits it
        (("-F", "k"), ["kml"]),
        (("--site", "34"), []),
        (("-F", "c"), ["csv"]),
        (("--plot", ""), ["fig8", "fig7", "groundwave", "survey", "pattern", "contours"]),
        (("--class", ""), ["A", "B", "C", "D"]),
        (("--mixed-path", ""), ["equivalent", "millington"]),
        (("--azimuth", "0:355:5"), ["0:355:5deg"]),
        (("--rms", "685"), ["685mV/m"]),
        (("--rule", ""), ["2016", "current", "1991"]),
        (("--distance", "66"), ["66km", "66mi", "66m"]),
        (("-H", "75"), ["75wl", "75m", "75ft", "75deg"]),
        (("-f", "540:1700:10"), ["540:1700:10MHz", "540:1700:10kHz"]),
        (("--rule", ""), ["2016", "current", "1991"]),
        (("--radial-length", "0.2"), ["0.2wl", "0.2m", "0.2ft", "0.2deg"]),
        (("--radials", ""), []),
    ]
    for words, expected in cases:
        check_equal(complete(c, *words), expected, "completion of %r" % (words,))
    # Every option --help lists is offered.
    missing = c.help_options - set(complete(c, "-"))
    check(not missing, "options of --help the completion does not offer: %s" % sorted(missing))


def test_completion_offers_file_names_for_stations_and_output(c):
    here = os.path.join(c.workdir, "files")
    os.makedirs(os.path.join(here, "reports"))
    for name in ("towers.csv", "two words.csv"):
        open(os.path.join(here, name), "w").close()
    check_equal(complete(c, "--stations", "t", cwd=here), ["towers.csv", "two words.csv"], "--stations t")
    check_equal(sorted(complete(c, "--stations", "", cwd=here)),
                ["-", "reports", "towers.csv", "two words.csv"], "--stations (or - for standard input)")
    check_equal(complete(c, "-o", "rep", cwd=here), ["reports"], "-o rep")
    check_equal(complete(c, "--study", "t", cwd=here), ["towers.csv", "two words.csv"], "--study t")
    check_equal(sorted(complete(c, "--survey", "", cwd=here)),
                ["-", "reports", "towers.csv", "two words.csv"], "--survey (or - for standard input)")


def gzip_header_is_reproducible(path):
    """gzip -n: no file name and no time stamp in the header, as Debian asks of manual pages."""
    with open(path, "rb") as f:
        magic, _, flags, mtime = struct.unpack("<HBBI", f.read(8))
    return magic == 0x8B1F and not flags & 0x08 and mtime == 0


def deb_fields(deb, names):
    out = run([need("dpkg-deb", "dpkg"), "--field", deb] + names).stdout
    return dict(re.findall(r"^(\S+): (.*)$", out, re.M))


def test_package_fields_files_and_the_program_unpacked(c):
    need("dpkg-shlibdeps", "dpkg-dev")
    packages = os.path.join(c.workdir, "packages")
    make(c.source, "package", {"BUILD": c.build, "PACKAGE_DIR": packages, "JOBS": "2"})
    arch = run([need("dpkg", "dpkg"), "--print-architecture"]).stdout.strip()
    debs = glob.glob(os.path.join(packages, "*.deb"))
    check_equal([os.path.basename(d) for d in debs], ["varnok_%s_%s.deb" % (c.version, arch)], "packages built")
    deb = debs[0]

    fields = deb_fields(deb, ["Package", "Version", "Architecture", "Section", "Maintainer",
                              "Depends", "Description"])
    check_equal({k: fields.get(k) for k in ("Package", "Version", "Architecture", "Section")},
                {"Package": "varnok", "Version": c.version, "Architecture": arch, "Section": "hamradio"},
                "package fields")
    check(re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>\s]+>", fields.get("Maintainer", "")),
          "Maintainer %r" % fields.get("Maintainer"))
    depends = [d.strip().split()[0] for d in fields.get("Depends", "").split(",")]
    check(any(re.fullmatch(r"libncursesw?\d+", d) for d in depends), "Depends names no ncurses: %r" % depends)
    check("libc6" in depends, "Depends names no libc6: %r" % depends)
    check(any(re.fullmatch(r"libcerf\d+", d) for d in depends), "Depends names no libcerf: %r" % depends)
    check(any(re.fullmatch(r"libzip\d+", d) for d in depends), "Depends names no libzip: %r" % depends)
    check(fields.get("Description", "").strip(), "no short description")
    description = run(["dpkg-deb", "--field", deb, "Description"]).stdout.splitlines()
    check(len(description) > 3 and all(len(line) <= 80 for line in description),
          "long description of short lines: %r" % description)

    listing = run(["dpkg-deb", "--contents", deb]).stdout.splitlines()
    entries = [line.split() for line in listing]
    files = {e[-1][len("./usr/"):] for e in entries if not e[0].startswith("d")}
    check_equal(files, INSTALLED, "files in the package under /usr")
    check(all(e[1] == "root/root" for e in entries), "owners: %r" % {e[1] for e in entries})

    unpacked = os.path.join(c.workdir, "unpacked")
    run(["dpkg", "-x", deb, unpacked])
    program = os.path.join(unpacked, "usr/bin/varnok")
    check_equal(run([program, "--version"]).stdout.splitlines()[:1], ["varnok " + c.version],
                "--version of the unpacked program")
    check(gzip_header_is_reproducible(os.path.join(unpacked, "usr/share/man/man1/varnok.1.gz")),
          "manual page not compressed with gzip -n")
    check_lintian(deb)


# Tags lintian showed as information before the package was built hardened and stripped.
LINTIAN_INFO_TAGS_GONE = ("hardening-no-bindnow", "hardening-no-fortify-functions", "binary-has-unneeded-section")


def check_lintian(deb):
    """No error and no warning from lintian, nor the information tags above; skipped, and said so,
    where lintian is not installed."""
    lintian = shutil.which("lintian")
    if lintian is None:
        print("SKIP  lintian is not installed (Debian package lintian): the package was not checked with it")
        return
    done = run([lintian, "--info", "--display-info", deb], expect_status=None)
    tags = [line for line in done.stdout.splitlines() if re.match(r"[EWI]: ", line)]
    bad = [t for t in tags if t.startswith(("E:", "W:")) or any(" %s " % n in t + " " for n in LINTIAN_INFO_TAGS_GONE)]
    check(not bad and done.returncode == 0,
          "lintian (status %d):\n%s\n%s" % (done.returncode, "\n".join(bad or tags), done.stderr))


if __name__ == "__main__":
    run_tests(globals(), setup)
