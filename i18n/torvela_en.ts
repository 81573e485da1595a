<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>Od %1 do %2</source>
        <extracomment>A field's range, e.g. "From −90 to 90°"; %2 carries the unit.</extracomment>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Od %1 do %2, po %3</source>
        <extracomment>A field's range and step, e.g. "From 10 to 130 cm, in steps of 10"; %2 carries the unit.</extracomment>
        <translation>From %1 to %2, in steps of %3</translation>
    </message>
</context>
<context>
    <name>InitialValuesWindow</name>
    <message>
        <source>Zadaj pociatocne hodnoty</source>
        <translation>Enter initial values</translation>
    </message>
    <message>
        <source>Rýchlosť kyvadla [cm/s]: </source>
        <translation>Bob speed [cm/s]: </translation>
    </message>
    <message>
        <source>Dĺžka kyvadla [cm]: </source>
        <translation>Length [cm]: </translation>
    </message>
    <message>
        <source>Uhol kyvadla [°]: </source>
        <translation>Angle [°]: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Laboratory</name>
    <message>
        <source>Beh %1 pridaný do série.</source>
        <translation>Run %1 added to the series.</translation>
    </message>
    <message>
        <source>Tento beh už v sérii je; od pridania nepribudlo žiadne meranie.</source>
        <translation>This run is in the series already; no reading has been taken since it was added.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: treba aspoň dve merania od Štartu.</source>
        <translation>Run not added: it needs at least two readings since Start.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: má viac ako %1 meraní.</source>
        <translation>Run not added: it has more than %1 readings.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: dĺžka musí byť od %1 do %2 cm.</source>
        <translation>Run not added: the length must be from %1 to %2 cm.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: séria má už %1 behov.</source>
        <translation>Run not added: the series has %1 runs already.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Počet meraní</source>
        <extracomment>Caption over the count field: a box 79 px wide, in the 13-pixel sans font.</extracomment>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Matematické kyvadlo</source>
        <extracomment>Heading over the pendulum: a box 304 px wide, in bold 27-pixel Courier New.</extracomment>
        <translation>Simple pendulum</translation>
    </message>
    <message>
        <source>tím, 2026</source>
        <extracomment>Credit under the buttons, who made the program and when: a box 69 px wide, in the 11-pixel sans font.</extracomment>
        <translation>team, 2026</translation>
    </message>
    <message>
        <source>Matematické kyvadlo: otočný bod, tyč a závažie, ktoré sa kýve pod otočným bodom</source>
        <translation>Simple pendulum: a pivot, a rod and a bob that swings below the pivot</translation>
    </message>
    <message>
        <source>Výsledky merania…</source>
        <translation>Measurement results…</translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation>Measurement series…</translation>
    </message>
    <message>
        <source>Záznam meraní</source>
        <translation>Readings log</translation>
    </message>
    <message>
        <source>Namerané časy: poradové číslo merania a sekundy od prvého merania</source>
        <translation>Measured times: the reading's number and the seconds since the first reading</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>S&amp;ettings</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Meraj</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>%1: zvýšiť</source>
        <extracomment>A screen reader's name for the field's up arrow; %1 is the field's name.</extracomment>
        <translation>%1: increase</translation>
    </message>
    <message>
        <source>%1: znížiť</source>
        <extracomment>A screen reader's name for the field's down arrow; %1 is the field's name.</extracomment>
        <translation>%1: decrease</translation>
    </message>
</context>
</TS>