#!/usr/bin/python3
"""Torvela as a screen reader finds it: its accessibility tree read over AT-SPI.

    test_accessibility.py --program PATH [--language sk|en|cs] [unittest options]

Runs on Debian's own Python, which has pyatspi (python3-pyatspi), on a private
X desktop with a D-Bus session and the accessibility bus of its own. Reads
what a screen reader reads (roles, names, descriptions, values, text) and
acts as one does, through the action interface; the keyboard only opens the
windows, as a user would. The program runs in Slovak, or in the language
--language names, and every name is checked in that language.
"""

import argparse
import os
import re
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesktop import Desktop, poll  # noqa: E402

pyatspi = None  # imported once the desktop's buses are in the environment

# What a screen reader says, in each language the test can run the program in
# (--language): the program's own texts, as a user of that language hears them.
WORDS = {
    "sk": {
        "settings": "Zadaj pociatocne hodnoty", "results": "Výsledky merania",
        "series": "Séria meraní", "settings key": "alt+n",
        "increase": "{}: zvýšiť", "decrease": "{}: znížiť",
        "log": "Záznam meraní", "count": "Počet meraní", "speed": "Rýchlosť kyvadla [cm/s]",
        "length": "Dĺžka kyvadla [cm]", "angle": "Uhol kyvadla [°]",
        "settings button": "Nastavenia", "start": "Start", "measure": "Meraj", "stop": "Stop",
        "ok": "OK",
        "range": "Od {} do {}", "range in steps": "Od {} do {}, po {}",
        "readings": "Merania behu", "add to series": "Pridať do série",
        "series button": "Séria meraní…", "copy": "Kopírovať", "save csv": "Uložiť CSV…",
        "save graph": "Uložiť graf…", "protocol": "Protokol…", "angle tab": "Uhol θ v čase", "energy tab": "Energia",
        "phase tab": "Fázový portrét", "exact motion": "Presný pohyb (čiarkovane)",
        "accuracy tab": "Presnosť merania",
        "accuracy too few": "Presnosť merania sa zobrazí od troch meraní počas kyvu.",
        "runs": "Behy série", "lesson": "Úloha:", "open": "Otvoriť…",
        "protocol dialog": "Protokol", "name field": "Meno", "class field": "Trieda",
        "date field": "Dátum", "coworkers field": "Spolupracovali",
        "gravity part": "Úloha g z dĺžky kyvadla", "amplitude part": "Úloha perióda a amplitúda",
        "graph part": "Graf", "save odt": "Uložiť ako ODT…", "save pdf": "Uložiť ako PDF…",
        "print": "Tlačiť…", "close": "Zavrieť",
        "save series": "Uložiť sériu…",
        "real run": "Pridať skutočné meranie…", "real dialog": "Pridať skutočné meranie",
        "real length": "Dĺžka L [cm]:", "real uncertainty": "Neistota u(L) [cm]:",
        "real diameter": "Priemer guľôčky d [cm]:",
        "real amplitude": "Amplitúda θₘ [°]:", "repeated": "Čas N periód, opakovane",
        "split": "Medzičasy stopiek (kolá)", "periods timed": "Periód v jednom čase N:",
        "periods between": "Periód medzi medzičasmi p:", "times": "Časy [s]:", "group": "Skupina:",
        "cancel": "Zrušiť",
        "parameters": "Parametre behu", "physics": "Čo hovorí fyzika",
        "intervals": "Intervaly medzi meraniami", "length line": "Dĺžka  L = 100 cm",
        "exact period line": "Presná perióda:  T(θₘ) = 2,0102 s",
        "interval count line": "Počet intervalov:  n = 2",
        "mean line": r"Priemerný interval:  Δt̄ = (\d+,\d{3}) s",
        # The results window's, not the log's, which always writes a point.
        "decimal mark": ",",
    },
}
WORDS["en"] = {
    "settings": "Enter Initial Values", "results": "Measurement Results",
    "series": "Measurement Series", "settings key": "alt+e",
    "increase": "{}: increase", "decrease": "{}: decrease",
    "log": "Readings log", "count": "Readings", "speed": "Initial speed [cm/s]",
    "length": "Rod length [cm]", "angle": "Initial angle [°]",
    "settings button": "Settings", "start": "Start", "measure": "Measure", "stop": "Stop",
    "ok": "OK",
    "range": "From {} to {}", "range in steps": "From {} to {}, in steps of {}",
    "readings": "The run's readings", "add to series": "Add to Series",
    "series button": "Measurement Series…", "copy": "Copy", "save csv": "Save CSV…",
    "save graph": "Save Graph…", "protocol": "Lab report…", "angle tab": "Angle θ over Time", "energy tab": "Energy",
    "phase tab": "Phase Portrait", "exact motion": "Exact motion (dashed)",
    "accuracy tab": "Timing Accuracy",
    "accuracy too few": "Timing accuracy is shown from three readings taken during the swing.",
    "runs": "Runs in the series", "lesson": "Task:", "open": "Open…",
    "protocol dialog": "Lab report", "name field": "Name", "class field": "Class",
    "date field": "Date", "coworkers field": "Worked with",
    "gravity part": "Lesson g from the pendulum's length",
    "amplitude part": "Lesson period and amplitude", "graph part": "Graph",
    "save odt": "Save as ODT…", "save pdf": "Save as PDF…", "print": "Print…", "close": "Close",
    "save series": "Save Series…",
    "real run": "Add a real measurement…", "real dialog": "Add a real measurement",
    "real length": "Length L [cm]:", "real uncertainty": "Uncertainty u(L) [cm]:",
    "real diameter": "Bob's diameter d [cm]:",
    "real amplitude": "Amplitude θₘ [°]:", "repeated": "Time of N periods, repeated",
    "split": "Stopwatch split times (laps)", "periods timed": "Periods in one time N:",
    "periods between": "Periods between split times p:", "times": "Times [s]:", "group": "Group:",
    "cancel": "Cancel",
    "parameters": "Run parameters", "physics": "What physics says",
    "intervals": "Intervals between readings", "length line": "Length  L = 100 cm",
    "exact period line": "Exact period:  T(θₘ) = 2.0102 s",
    "interval count line": "Number of intervals:  n = 2",
    "mean line": r"Mean interval:  Δt̄ = (\d+\.\d{3}) s",
    "decimal mark": ".",
}
WORDS["cs"] = {
    "settings": "Zadej počáteční hodnoty", "results": "Výsledky měření",
    "series": "Série měření", "settings key": "alt+n",
    "increase": "{}: zvýšit", "decrease": "{}: snížit",
    "log": "Záznam měření", "count": "Počet měření", "speed": "Rychlost kyvadla [cm/s]",
    "length": "Délka kyvadla [cm]", "angle": "Úhel kyvadla [°]",
    "settings button": "Nastavení", "start": "Start", "measure": "Měř", "stop": "Stop",
    "ok": "OK",
    "range": "Od {} do {}", "range in steps": "Od {} do {}, po {}",
    "readings": "Měření běhu", "add to series": "Přidat do série",
    "series button": "Série měření…", "copy": "Kopírovat", "save csv": "Uložit CSV…",
    "save graph": "Uložit graf…", "protocol": "Protokol…", "angle tab": "Úhel θ v čase", "energy tab": "Energie",
    "phase tab": "Fázový portrét", "exact motion": "Přesný pohyb (čárkovaně)",
    "accuracy tab": "Přesnost měření",
    "accuracy too few": "Přesnost měření se zobrazí od tří měření během kyvu.",
    "runs": "Běhy série", "lesson": "Úloha:", "open": "Otevřít…",
    "protocol dialog": "Protokol", "name field": "Jméno", "class field": "Třída",
    "date field": "Datum", "coworkers field": "Spolupracovali",
    "gravity part": "Úloha g z délky kyvadla", "amplitude part": "Úloha perioda a amplituda",
    "graph part": "Graf", "save odt": "Uložit jako ODT…", "save pdf": "Uložit jako PDF…",
    "print": "Tisk…", "close": "Zavřít",
    "save series": "Uložit sérii…",
    "real run": "Přidat skutečné měření…", "real dialog": "Přidat skutečné měření",
    "real length": "Délka L [cm]:", "real uncertainty": "Nejistota u(L) [cm]:",
    "real diameter": "Průměr kuličky d [cm]:",
    "real amplitude": "Amplituda θₘ [°]:", "repeated": "Čas N period, opakovaně",
    "split": "Mezičasy stopek (kola)", "periods timed": "Period v jednom čase N:",
    "periods between": "Period mezi mezičasy p:", "times": "Časy [s]:", "group": "Skupina:",
    "cancel": "Zrušit",
    "parameters": "Parametry běhu", "physics": "Co říká fyzika",
    "intervals": "Intervaly mezi měřeními", "length line": "Délka  L = 100 cm",
    "exact period line": "Přesná perioda:  T(θₘ) = 2,0102 s",
    "interval count line": "Počet intervalů:  n = 2",
    "mean line": r"Průměrný interval:  Δt̄ = (\d+,\d{3}) s",
    "decimal mark": ",",
}


LANGUAGE = "sk"


def word(key, *values):
    return WORDS[LANGUAGE][key].format(*values)


MAIN = "Torvela"


EMPTY_SPOT = (560, 420)
SWING_AREA = (121, 33, 376, 400)
READING = re.compile(r"^(\d+) - (\d+\.\d\d) s$")

# What a user acts on. Scroll bars are left out: Qt names them by what they
# scroll (a controller-for relation), as screen readers expect.
CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "combo box",
                 "text", "entry", "password text", "spin button", "slider", "table",
                 "tree table", "list", "tree", "page tab", "menu item", "link"}
# Controls whose children are their content (a table's cells, a combo box's
# list), not controls of their own.
ITEM_HOLDERS = {"table", "tree table", "tree", "list", "combo box"}
# Text that may take the focus for reading or selecting, named by its text.
CONTENT_ROLES = {"label"}
# A box's scroll bar, there when a window narrowed beside the main window is
# too small for its text: its role says what it is, and it has no name of its own.
SCROLLING_ROLES = {"scroll bar"}


def field(name):
    """The nodes of one spin field: the field, its editor and its arrows."""
    return [("spin button", name), ("text", name), ("push button", word("increase", name)),
            ("push button", word("decrease", name))]


def window_controls():
    """Every control of each window, as a screen reader names it: in the
    program's language, from its caption or its label. A control added to a
    window belongs here, once its name has been checked."""
    return {
        MAIN: [("text", word("log")), *field(word("count")), ("push button", word("settings button")),
               ("push button", word("start")), ("push button", word("measure")),
               ("push button", word("stop"))],
        word("settings"): [*field(word("speed")), *field(word("length")), *field(word("angle")),
                           ("push button", word("ok"))],
        word("results"): [("table", word("readings")), ("push button", word("add to series")),
                          ("push button", word("series button")), ("push button", word("copy")),
                          ("push button", word("save csv")), ("push button", word("save graph")),
                          ("push button", word("protocol")),
                          ("page tab", word("angle tab")), ("page tab", word("energy tab")),
                          ("page tab", word("phase tab")), ("page tab", word("accuracy tab")),
                          ("check box", word("exact motion"))],
        # On Linux Qt gives a combo box its current choice as its name, and its
        # label by a labelled-by relation, which screen readers say first.
        word("series"): [("table", word("runs")), ("combo box", word("lesson")),
                         ("push button", word("open")), ("push button", word("save series")),
                         ("push button", word("copy")), ("push button", word("save graph")),
                         ("push button", word("protocol")), ("push button", word("real run"))],
    }


def fields():
    """Each field's window, name, value at start, range and step, and the
    range as its tooltip tells it."""
    return [
        (MAIN, word("count"), 10, 0, 10, 1, word("range", 0, 10)),
        (word("settings"), word("speed"), 0, -200, 200, 10,
         word("range in steps", "−200", "200 cm/s", 10)),
        (word("settings"), word("length"), 100, 10, 130, 10, word("range in steps", 10, "130 cm", 10)),
        (word("settings"), word("angle"), 10, -90, 90, 1, word("range", "−90", "90°")),
    ]


# --- reading the tree ---------------------------------------------------------

def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    return [child for child in node if child is not None]


def labels_of(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def spoken_name(node):
    """The name a screen reader gives a control."""
    if node.getRoleName() == "combo box":
        return " ".join(labels_of(node))
    return node.name


def field_name(node):
    """A field's name as a screen reader says it: its label's, where Qt tells
    the label by a labelled-by relation; a spin box's inner editor too."""
    labels = labels_of(node)
    return " ".join(labels) if labels else node.name


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise AssertionError(f"{node.getRoleName()} {node.name!r} offers {names}, not {name}")
    action.doAction(names.index(name))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def walk(node):
    """The showing nodes under node, but not the items of a table or a list."""
    for child in children(node):
        if not showing(child):
            continue
        yield child
        if child.getRoleName() not in ITEM_HOLDERS:
            yield from walk(child)


def describe(nodes):
    return "\n".join(f"  {n.getRoleName()} {spoken_name(n)!r} (name {n.name!r})" for n in nodes)


def find(node, role, name):
    """The one showing node under node with this role and name."""
    found = [n for n in walk(node) if n.getRoleName() == role and n.name == name]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} showing {role} named {name!r} in {node.name!r}")
    return found[0]


class ScreenReader(unittest.TestCase):
    program_path = None
    desktop = None

    @classmethod
    def setUpClass(cls):
        global pyatspi
        cls.desktop = Desktop()
        os.environ.update(cls.desktop.start_accessibility_bus())
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi as module
        pyatspi = module

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setUp(self):
        env = dict(self.desktop.env, LANG="C.UTF-8", LANGUAGE=LANGUAGE)
        for name in ("LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        self.desktop.forget_data()
        self.process = self.desktop.start([self.program_path], "torvela", env=env)
        self.addCleanup(self.desktop.stop, self.process)
        self.main = self.desktop.wait_window(MAIN)
        self.desktop.wait_active(self.main)

        def application():
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == self.process.pid:
                    return app
            return None
        self.app = poll(application, "Torvela on the accessibility bus")

    def frame(self, title):
        def shown():
            found = [w for w in children(self.app) if w.name == title and showing(w)]
            return len(found) == 1 and found[0]
        return poll(shown, f"a showing window named {title!r} in the tree")

    # --- opening the windows as a user would --------------------------------

    def open_all_windows(self):
        self.desktop.key(word("settings key"))
        self.desktop.wait_active(self.desktop.wait_window(word("settings")))
        self.open_results()
        self.desktop.key("ctrl+e")
        self.desktop.wait_active(self.desktop.wait_window(word("series")))

    def open_results(self):
        self.main.click(*EMPTY_SPOT)
        self.desktop.wait_active(self.main)
        self.desktop.key("ctrl+r")
        self.desktop.wait_active(self.desktop.wait_window(word("results")))

    def wait_moving(self):
        before = self.main.grab(area=SWING_AREA)
        poll(lambda: self.main.grab(area=SWING_AREA) != before, "the bob to move")

    # --- cases ---------------------------------------------------------------

    def test_every_control_has_a_role_and_a_name_in_the_programs_language(self):
        self.open_all_windows()
        for title, expected in window_controls().items():
            with self.subTest(window=title):
                frame = self.frame(title)
                self.assertEqual(frame.getRoleName(), "frame")
                nodes = list(walk(frame))
                controls = [n for n in nodes if n.getRoleName() in CONTROL_ROLES]
                view = describe(nodes)
                self.assertCountEqual([(n.getRoleName(), spoken_name(n)) for n in controls],
                                      expected, f"what a screen reader finds:\n{view}")
                # Anything else a user can reach or press has a role that says what it is.
                for node in nodes:
                    if node.getRoleName() in CONTROL_ROLES | CONTENT_ROLES | SCROLLING_ROLES:
                        continue
                    reachable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
                    pressable = set(action_names(node)) - {"SetFocus"}
                    self.assertFalse(reachable or pressable,
                                     f"{node.getRoleName()} {node.name!r} takes the focus or "
                                     f"actions {sorted(pressable)} without a control's role")

    def test_the_protocol_dialog_names_its_controls(self):
        """The series window's Protokol dialog, as a screen reader finds it:
        its header fields by their labels, the parts to hold and the ways out."""
        self.desktop.key("ctrl+e")
        self.desktop.wait_active(self.desktop.wait_window(word("series")))
        self.desktop.key("ctrl+p")
        self.desktop.wait_active(self.desktop.wait_window(word("protocol dialog")))
        dialog = self.frame(word("protocol dialog"))
        self.assertEqual(dialog.getRoleName(), "dialog")
        nodes = list(walk(dialog))
        controls = [n for n in nodes if n.getRoleName() in CONTROL_ROLES]
        self.assertCountEqual(
            [(n.getRoleName(), spoken_name(n)) for n in controls],
            [("text", word("name field")), ("text", word("class field")),
             ("text", word("date field")), ("text", word("coworkers field")),
             ("check box", word("gravity part")), ("check box", word("amplitude part")),
             ("check box", word("graph part")), ("push button", word("save odt")),
             ("push button", word("save pdf")), ("push button", word("print")),
             ("push button", word("close"))],
            f"what a screen reader finds:\n{describe(nodes)}")
        # Escape closes it, as the program's other windows close.
        self.desktop.key("Escape")
        self.desktop.wait_hidden(word("protocol dialog"))

    def test_the_real_run_dialog_names_its_controls(self):
        """The dialog for a real pendulum's stopwatch times, as a screen reader
        finds it: each field by its label, the two ways of timing, and only the
        field of the way chosen."""
        self.desktop.key("ctrl+e")
        self.desktop.wait_active(self.desktop.wait_window(word("series")))
        self.desktop.key("ctrl+m")
        self.desktop.wait_active(self.desktop.wait_window(word("real dialog")))
        dialog = self.frame(word("real dialog"))
        self.assertEqual(dialog.getRoleName(), "dialog")

        def controls():
            nodes = list(walk(dialog))
            found = [(n.getRoleName(), field_name(n)) for n in nodes
                     if n.getRoleName() in CONTROL_ROLES]
            return found, describe(nodes)

        # Each value is typed as text, kept as typed and refused out loud: no
        # spin box puts another in its place.
        common = [("text", word("real length")), ("text", word("real diameter")),
                  ("text", word("real uncertainty")),
                  ("text", word("real amplitude")), ("radio button", word("repeated")),
                  ("radio button", word("split")), ("text", word("times")),
                  ("text", word("group")), ("push button", word("ok")),
                  ("push button", word("cancel"))]
        found, view = controls()
        self.assertCountEqual(found, common + [("text", word("periods timed"))],
                              f"what a screen reader finds:\n{view}")
        do_action(find(dialog, "radio button", word("split")), "Toggle")
        poll(lambda: ("combo box", word("periods between")) in controls()[0],
             "the field of p to show")
        found, view = controls()
        self.assertCountEqual(found, common + [("combo box", word("periods between"))],
                              f"what a screen reader finds:\n{view}")
        self.desktop.key("Escape")
        self.desktop.wait_hidden(word("real dialog"))

    def test_spin_fields_expose_value_range_and_steps(self):
        self.desktop.key(word("settings key"))
        self.desktop.wait_active(self.desktop.wait_window(word("settings")))
        for title, name, value, minimum, maximum, step, range_text in fields():
            with self.subTest(field=name):
                spin = find(self.frame(title), "spin button", name)
                editor = find(spin, "text", name)
                self.assertEqual(spin.description, range_text)
                self.assertEqual(editor.description, range_text)
                number = spin.queryValue()
                self.assertEqual((number.currentValue, number.minimumValue, number.maximumValue,
                                  number.minimumIncrement), (value, minimum, maximum, step))
                self.assertEqual(text_of(editor), str(value))

                # Up to the top of the range and one step past it, by the up
                # arrow's press and by the field's own increase action.
                presses = []
                while value < maximum:
                    value = min(value + step, maximum)
                    presses.append(value)
                presses.append(maximum)
                up = find(spin, "push button", word("increase", name))
                for i, expected in enumerate(presses):
                    if i % 2:
                        do_action(spin, "Increase")
                    else:
                        do_action(up, "Press")
                    poll(lambda: text_of(editor) == str(expected),
                         lambda: f"{name} to read {expected}, reads {text_of(editor)!r}")
                    self.assertEqual(spin.queryValue().currentValue, expected)
                do_action(find(spin, "push button", word("decrease", name)), "Press")
                poll(lambda: text_of(editor) == str(maximum - step),
                     lambda: f"{name} to read {maximum - step}, reads {text_of(editor)!r}")

    def test_meraj_adds_a_reading_to_the_log(self):
        main = self.frame(MAIN)
        log = find(main, "text", word("log"))
        self.assertEqual(text_of(log), "Memo1")
        do_action(find(main, "push button", word("start")), "Press")
        self.wait_moving()
        meraj = find(main, "push button", word("measure"))
        for count in (1, 2):
            do_action(meraj, "Press")
            poll(lambda: len(text_of(log).splitlines()) == count + 1,
                 lambda: f"{count} readings in the log, which reads {text_of(log)!r}")
            self.wait_moving()
        lines = text_of(log).splitlines()
        self.assertEqual(lines[:2], ["Memo1", "1 - 0.00 s"])
        self.assertRegex(lines[2], READING)
        self.assertGreater(float(READING.match(lines[2]).group(2)), 0)

    def test_results_are_readable_as_text(self):
        main = self.frame(MAIN)
        log = find(main, "text", word("log"))
        do_action(find(main, "push button", word("start")), "Press")
        meraj = find(main, "push button", word("measure"))
        for count in (1, 2, 3):
            self.wait_moving()
            do_action(meraj, "Press")
            poll(lambda: len(text_of(log).splitlines()) == count + 1,
                 lambda: f"{count} readings in the log, which reads {text_of(log)!r}")
        do_action(find(main, "push button", word("stop")), "Press")
        readings = [READING.match(line).groups() for line in text_of(log).splitlines()[1:4]]

        self.open_results()
        results = self.frame(word("results"))
        table = find(results, "table", word("readings")).queryTable()
        self.assertEqual((table.nRows, table.nColumns), (3, 3))
        self.assertEqual([table.getColumnHeader(c).name for c in range(3)],
                         ["n", "t [s]", "Δt [s]"])
        rows = [[table.getAccessibleAt(r, c).name for c in range(3)] for r in range(3)]
        mark = word("decimal mark")
        self.assertEqual([row[:2] for row in rows],
                         [[n, t.replace(".", mark)] for n, t in readings])
        self.assertEqual(rows[0][2], "")
        times = [float(t) for _, t in readings]
        for row, earlier, later in zip(rows[1:], times, times[1:]):
            # Each interval is rounded from milliseconds, the times too.
            self.assertRegex(row[2], r"^\d+" + re.escape(mark) + r"\d\d$")
            self.assertAlmostEqual(float(row[2].replace(mark, ".")), later - earlier,
                                   delta=0.011)

        def group_text(title):
            group = find(results, "panel", title)
            return " ".join(n.name for n in walk(group) if n.getRoleName() == "label")
        self.assertIn(word("length line"), group_text(word("parameters")))
        self.assertIn(word("exact period line"), group_text(word("physics")))
        statistics = group_text(word("intervals"))
        self.assertIn(word("interval count line"), statistics)
        mean = re.search(WORDS[LANGUAGE]["mean line"], statistics)
        self.assertIsNotNone(mean, statistics)
        self.assertAlmostEqual(float(mean.group(1).replace(mark, ".")), (times[2] - times[0]) / 2,
                               delta=0.006)


    def test_the_accuracy_view_says_why_it_shows_nothing(self):
        self.open_results()
        results = self.frame(word("results"))
        self.desktop.key("alt+4")

        # Only the view shown is showing: its sentence is found once Alt+4 chose it.
        def sentences():
            return [n.name for n in walk(results) if n.getRoleName() == "label"]
        poll(lambda: word("accuracy too few") in sentences(),
             lambda: f"the accuracy view's sentence among {sentences()}")

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built torvela")
    parser.add_argument("--language", default="sk", choices=sorted(WORDS),
                        help="the program's language, LANGUAGE=… (sk)")
    options, rest = parser.parse_known_args()
    global LANGUAGE
    LANGUAGE = options.language
    ScreenReader.program_path = os.path.abspath(options.program)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        # pyatspi calls deprecated functions of its own: Python's default filters,
        # not unittest's, keep that out of the report.
        result = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False,
                               warnings=False).result
    finally:
        if ScreenReader.desktop:
            ScreenReader.desktop.close()
    sys.exit(not result.wasSuccessful())


if __name__ == "__main__":
    main()
