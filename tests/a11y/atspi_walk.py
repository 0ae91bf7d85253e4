#!/usr/bin/python3
# Runs the real program on an X server and a D-Bus session of its own, opens every
# page and form through its own buttons (focused by their SetFocus action, then
# Space, as a keyboard user does), and reads the accessibility tree a screen reader
# reads. Fails when an interactive element has no name, in Arabic or in English, and
# prints each one with its role and its path of parents.
#
# Usage: atspi_walk.py TESSALORAN_EXECUTABLE
# Runs in the empty home folder given by HOME; the demo clinic is restored into it
# with the program's own --restore, so the lists have rows to read.
#
# Debian's interpreter on purpose: python3-pyatspi installs for it.

import os
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

DEMO_BACKUP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "demo-backup.json")

# A busy machine builds while this runs: every wait is generous, and only ever a
# wait for a state, never a fixed pause.
TIMEOUT_S = 90
POLL_S = 0.25
# How long an element without a name may take to get one before it is a fault.
SETTLE_S = 10

INTERACTIVE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "menu item", "check menu item", "radio menu item", "page tab",
    "list item", "link", "slider",
}

SPACE_KEYSYM = 0x20
ESCAPE_KEYSYM = 0xFF1B


@dataclass(frozen=True)
class Target:
    """An element found by its role and its name in each language (a regular
    expression the whole name matches)."""
    role: str
    arabic: str
    english: str

    def name(self, language):
        return self.arabic if language == "ar" else self.english

    def matches(self, accessible, language):
        return (accessible.getRoleName() == self.role
                and re.fullmatch(self.name(language), accessible.name or "") is not None)


def sidebar(arabic, english):
    return Target("push button", arabic, english)


@dataclass
class Case:
    """A page or form: the elements to press in order, each waited for first, and
    an element only this page or form has, whose appearance says it is there."""
    name: str
    presses: list
    ready: Target
    # The page lists records: its rows are waited for too, beside the ready element.
    rows: bool = False


PATIENTS = sidebar("المرضى", "Patients")
APPOINTMENTS = sidebar("المواعيد", "Appointments")
PRESCRIPTIONS = sidebar("الوصفات الطبية", "Prescriptions")
# A form is closed with Escape after the walk, and waited on to close.
FORM = Target("dialog", ".+", ".+")

CASES = [
    Case("dashboard", [sidebar("الرئيسية", "Dashboard")], Target("push button", "مريض جديد", "New Patient")),
    Case("patients", [PATIENTS], Target("text", "بحث في المرضى", "Search patients"), rows=True),
    # The demo clinic's appointments are on days around its backup date, not today.
    Case("appointments", [APPOINTMENTS, Target("push button", "الكل", "All")],
         Target("push button", "اليوم", "Today"), rows=True),
    Case("prescriptions", [PRESCRIPTIONS], Target("push button", "وصفة جديدة", "New Prescription"), rows=True),
    Case("reports", [sidebar("التقارير", "Reports")], Target("combo box", "الشهر، .+", "Month, .+")),
    Case("backup", [sidebar("النسخ الاحتياطي", "Backup")],
         Target("push button", "إنشاء نسخة احتياطية", "Create Backup")),
    Case("settings", [sidebar("الإعدادات", "Settings")], Target("push button", "English", "English")),
    Case("about", [sidebar("حول التطبيق", "About")], Target("push button", "WhatsApp", "WhatsApp")),
    Case("new patient", [PATIENTS, Target("push button", "إضافة مريض", "Add Patient")], FORM),
    # Any row of the register: the form before leaves the patients page in place.
    Case("patient details", [PATIENTS, Target("list item", ".+", ".+")], FORM),
    Case("new appointment", [APPOINTMENTS, Target("push button", "موعد جديد", "New Appointment")], FORM),
    Case("new prescription", [PRESCRIPTIONS, Target("push button", "وصفة جديدة", "New Prescription")], FORM),
]


class Failure(Exception):
    pass


@dataclass
class Processes:
    """What the test starts, ended in reverse order by process id (and the D-Bus
    session by its process group, which holds the accessibility bus it starts)."""
    started: list = field(default_factory=list)

    def start(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, **options)
        self.started.append(process)
        return process

    def end(self):
        for process in reversed(self.started):
            # The whole group, even when its leader is gone: the session bus's
            # group holds the accessibility bus and registry it started.
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def wait_for(what, probe, timeout=TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"Timed out after {timeout} s waiting for {what}.")
        time.sleep(POLL_S)


def read_line_from(fd, what):
    """The first line a child writes to `fd`, waited for."""
    data = b""
    deadline = time.monotonic() + TIMEOUT_S
    os.set_blocking(fd, False)
    while b"\n" not in data:
        try:
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(f"{what} ended before it was ready.")
            data += chunk
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise Failure(f"Timed out waiting for {what}.")
            time.sleep(POLL_S)
    os.close(fd)
    return data.decode().split("\n")[0].strip()


def start_display(processes, environment):
    """An X server of its own on the first free display number."""
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                    pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
    os.close(write_end)
    return ":" + read_line_from(read_end, "Xvfb")


def start_session_bus(processes, environment):
    """A D-Bus session of its own; the accessibility bus and its registry are
    started by it on the first request, with this environment (so the registry
    types keys on the test's display)."""
    read_end, write_end = os.pipe()
    processes.start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                    pass_fds=[write_end], stdout=subprocess.DEVNULL, env=environment)
    os.close(write_end)
    return read_line_from(read_end, "dbus-daemon")


def restore_demo_clinic(program):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([program, "--restore", DEMO_BACKUP], env=environment, capture_output=True, text=True,
                            timeout=300)
    if result.returncode != 0:
        raise Failure(f"--restore failed ({result.returncode}): {result.stderr}")


def choose_language(language):
    """Sets the interface language in the settings file the restore wrote."""
    path = os.environ["TESSALORAN_SETTINGS_FILE"]
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if re.search(r"^locale=", text, re.MULTILINE):
        text = re.sub(r"^locale=.*$", f"locale={language}", text, flags=re.MULTILINE)
    else:
        text = text.replace("[General]\n", f"[General]\nlocale={language}\n", 1)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


class Walker:
    def __init__(self, pyatspi, application, language):
        self.pyatspi = pyatspi
        self.application = application
        self.language = language

    def children(self, accessible):
        found = []
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                found.append(child)
        return found

    def elements(self, accessible=None, path=()):
        """Every element under `accessible`, with its parents; those scrolled out
        of sight too, which a screen reader reaches as well."""
        accessible = accessible or self.application
        for child in self.children(accessible):
            try:
                label = f"[{child.getRoleName()}] {child.name!r}"
            except Exception:
                # Gone while being read: the interface moved on under the walk.
                continue
            yield child, path
            yield from self.elements(child, path + (label,))

    def find(self, target):
        for element, _ in self.elements():
            try:
                if target.matches(element, self.language):
                    return element
            except Exception:
                continue
        return None

    def wait_for(self, target):
        return wait_for(f"{target.role} {target.name(self.language)!r}".strip(), lambda: self.find(target))

    def wait_for_rows(self, ready):
        """The rows of the page that holds `ready`, which load after it."""
        page = ready.parent
        wait_for("the page's rows", lambda: any(child.getRoleName() == "list item" for child in self.children(page)))

    def nameless(self):
        faults = []
        for element, path in self.elements():
            try:
                role, name = element.getRoleName(), element.name or ""
            except Exception:
                continue
            if role in INTERACTIVE_ROLES and not name.strip():
                faults.append(" > ".join(path + (f"[{role}] (no name)",)))
        return faults

    def settled_nameless(self):
        """The nameless elements that stay so: a page being switched away from, or
        a control whose text is still being bound, is read again until it settles."""
        found = self.nameless()
        deadline = time.monotonic() + SETTLE_S
        while found and time.monotonic() < deadline:
            time.sleep(POLL_S)
            found = self.nameless()
        return found

    def type_key(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)

    def press(self, target):
        """Focuses the element through its own action and presses Space, as a
        keyboard user would; an element that takes no focus (a list row) is
        clicked in its middle, as a screen reader's click does."""
        element = self.wait_for(target)
        action = element.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if "SetFocus" in names:
            action.doAction(names.index("SetFocus"))
            wait_for(f"focus on {target}", lambda: element.getState().contains(self.pyatspi.STATE_FOCUSED))
            self.type_key(SPACE_KEYSYM)
        else:
            box = element.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            self.pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")


def find_application(pyatspi, process_id):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == process_id:
                return application
        except Exception:
            continue
    return None


def walk_language(pyatspi, processes, program, language):
    choose_language(language)
    log_path = os.path.join(os.environ["HOME"], f"program-{language}.log")
    log = open(log_path, "w")
    # On the X server rather than offscreen, with its accessibility bridge on as a
    # screen reader would turn it on.
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = processes.start([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
    faults = []
    # A page under a form is read again with it: each fault is told once, with
    # the first case that shows it and how many elements share its path.
    told = set()
    try:
        application = wait_for("the program on the accessibility bus", lambda: find_application(pyatspi, process.pid))
        walker = Walker(pyatspi, application, language)
        for case in CASES:
            for target in case.presses:
                walker.press(target)
            ready = walker.wait_for(case.ready)
            if case.rows:
                walker.wait_for_rows(ready)
            found = walker.settled_nameless()
            for fault in dict.fromkeys(found):
                if fault not in told:
                    told.add(fault)
                    times = found.count(fault)
                    faults.append(f"{language} {case.name}: {fault}" + (f" (x{times})" if times > 1 else ""))
            if case.ready is FORM:
                walker.type_key(ESCAPE_KEYSYM)
                wait_for(f"the {case.name} form to close", lambda: walker.find(FORM) is None)
    except Failure:
        log.flush()
        with open(log_path) as output:
            sys.stderr.write(f"The program's output ({language}):\n{output.read()}\n")
        raise
    finally:
        if process.poll() is None:
            process.terminate()
            process.wait(timeout=30)
        log.close()
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: atspi_walk.py TESSALORAN_EXECUTABLE")
    program = sys.argv[1]
    home = os.environ["HOME"]
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    os.environ["XDG_RUNTIME_DIR"] = runtime

    processes = Processes()
    try:
        environment["DISPLAY"] = os.environ["DISPLAY"] = start_display(processes, environment)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, environment)
        # Reads the session bus from the environment as it loads.
        import pyatspi

        restore_demo_clinic(program)
        faults = []
        for language in ("ar", "en"):
            faults += walk_language(pyatspi, processes, program, language)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        processes.end()
    if faults:
        print("FAIL: interactive elements without a name, by role and path of parents:", file=sys.stderr)
        for fault in faults:
            print("  " + fault, file=sys.stderr)
        return 1
    print("Every interactive element has a name, in Arabic and in English.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
