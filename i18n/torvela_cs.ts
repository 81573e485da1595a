<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk_SK">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba.</source>
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>Od %1 do %2</source>
        <extracomment>A field's range, e.g. "From −90 to 90°"; %2 carries the unit.</extracomment>
        <translation>Od %1 do %2</translation>
    </message>
    <message>
        <source>Od %1 do %2, po %3</source>
        <extracomment>A field's range and step, e.g. "From 10 to 130 cm, in steps of 10"; %2 carries the unit.</extracomment>
        <translation>Od %1 do %2, po %3</translation>
    </message>
</context>
<context>
    <name>InitialValuesWindow</name>
    <message>
        <source>Zadaj pociatocne hodnoty</source>
        <translation>Zadej počáteční hodnoty</translation>
    </message>
    <message>
        <source>Rýchlosť kyvadla [cm/s]: </source>
        <translation>Rychlost kyvadla [cm/s]: </translation>
    </message>
    <message>
        <source>Dĺžka kyvadla [cm]: </source>
        <translation>Délka kyvadla [cm]: </translation>
    </message>
    <message>
        <source>Uhol kyvadla [°]: </source>
        <translation>Úhel kyvadla [°]: </translation>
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
        <translation>Běh %1 přidán do série.</translation>
    </message>
    <message>
        <source>Tento beh už v sérii je; od pridania nepribudlo žiadne meranie.</source>
        <translation>Tento běh už v sérii je; od přidání nepřibylo žádné měření.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: treba aspoň dve merania od Štartu.</source>
        <translation>Běh nebyl přidán: jsou třeba alespoň dvě měření od Startu.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: má viac ako %1 meraní.</source>
        <translation>Běh nebyl přidán: má více než %1 měření.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: dĺžka musí byť od %1 do %2 cm.</source>
        <translation>Běh nebyl přidán: délka musí být od %1 do %2 cm.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: séria má už %1 behov.</source>
        <translation>Běh nebyl přidán: série už má %1 běhů.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Počet meraní</source>
        <extracomment>Caption over the count field: a box 79 px wide, in the 13-pixel sans font.</extracomment>
        <translation>Počet měření</translation>
    </message>
    <message>
        <source>Matematické kyvadlo</source>
        <extracomment>Heading over the pendulum: a box 304 px wide, in bold 27-pixel Courier New.</extracomment>
        <translation>Matematické kyvadlo</translation>
    </message>
    <message>
        <source>tím, 2026</source>
        <extracomment>Credit under the buttons, who made the program and when: a box 69 px wide, in the 11-pixel sans font.</extracomment>
        <translation>tým, 2026</translation>
    </message>
    <message>
        <source>Matematické kyvadlo: otočný bod, tyč a závažie, ktoré sa kýve pod otočným bodom</source>
        <translation>Matematické kyvadlo: otočný bod, tyč a závaží, které se kývá pod otočným bodem</translation>
    </message>
    <message>
        <source>Výsledky merania…</source>
        <translation>Výsledky měření…</translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation>Série měření…</translation>
    </message>
    <message>
        <source>Záznam meraní</source>
        <translation>Záznam měření</translation>
    </message>
    <message>
        <source>Namerané časy: poradové číslo merania a sekundy od prvého merania</source>
        <translation>Naměřené časy: pořadové číslo měření a sekundy od prvního měření</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Meraj</source>
        <translation>Měř</translation>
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
        <translation>%1: zvýšit</translation>
    </message>
    <message>
        <source>%1: znížiť</source>
        <extracomment>A screen reader's name for the field's down arrow; %1 is the field's name.</extracomment>
        <translation>%1: snížit</translation>
    </message>
</context>
</TS>