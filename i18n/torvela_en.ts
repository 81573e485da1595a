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
    <name>EnergyGraph</name>
    <message>
        <source>Graf energie v čase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, s ktorou porovnávať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>celková  E / E₀</source>
        <extracomment>The graph&apos;s legend: the total energy as a share of its value at the start.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kinetická</source>
        <extracomment>The graph&apos;s legend: the kinetic energy&apos;s share.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potenciálna</source>
        <extracomment>The graph&apos;s legend: the potential energy&apos;s share.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>Od %1 do %2</source>
        <extracomment>A field&apos;s range, e.g. &quot;From −90 to 90°&quot;; %2 carries the unit.</extracomment>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Od %1 do %2, po %3</source>
        <extracomment>A field&apos;s range and step, e.g. &quot;From 10 to 130 cm, in steps of 10&quot;; %2 carries the unit.</extracomment>
        <translation>From %1 to %2, in steps of %3</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Zadaný názov patrí priečinku, nie súboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na disku nie je dosť miesta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do priečinka nie je povolené zapisovať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systém hlási: %1</source>
        <extracomment>%1 is the operating system&apos;s own words for the failure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť.
%2</source>
        <extracomment>%1 is the file&apos;s path; %2, on the line below, says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (čiarka, desatinná bodka) (*.csv)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV pre tabuľkový procesor (bodkočiarka, desatinná čiarka) (*.csv)</source>
        <extracomment>A file type in the save dialog, for a spreadsheet set up for a language whose decimal mark is a comma; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation>Measured times: the reading&apos;s number and the seconds since the first reading</translation>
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
    <name>PhaseGraph</name>
    <message>
        <source>Fázový portrét</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>The graph&apos;s legend: the path the simulated pendulum took.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>separatrica</source>
        <extracomment>The graph&apos;s legend: the curve that parts swinging from going round.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>po zastavení</source>
        <extracomment>In the table&apos;s Δt column instead of a number, for a reading taken after the run stopped.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky merania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merania behu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť graf…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pridať do série</source>
        <extracomment>The &amp; marks the access key (Alt with that letter); the button&apos;s tooltip names it, so keep the two alike.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation type="unfinished">Measurement series…</translation>
    </message>
    <message>
        <source>Merania tohto behu ako jeden riadok série (Alt+P)</source>
        <extracomment>The key in brackets is the access key marked with &amp; in &quot;&amp;Pridať do série&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvorí okno série meraní (Ctrl+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka, parametre a štatistika do schránky (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parametre behu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čo hovorí fyzika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervaly medzi meraniami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presný pohyb (čiarkovane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne (Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca krok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhol θ v čase</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fázový portrét</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie od otáčania dokola; bodka je terajší stav.</source>
        <extracomment>One line under the graph, not wrapped: keep it about as long.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka  L = %1 cm
Počiatočný uhol  θ₀ = %2°
Počiatočná rýchlosť  v₀ = %3 cm/s
g = %4 m/s²</source>
        <extracomment>Four lines, each a name, two spaces and a formula.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malé kmity:  T₀ = 2π√(L/g) = %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nekmitá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitúda z energie:  θₘ = %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presná perióda:  T(θₘ) = %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyvadlo má dosť energie, aby prešlo cez horný bod:
neprestajne sa otáča dokola.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas jednej otáčky:  %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyvadlo práve vystúpi do horného bodu a tam zastane:
perióda je nekonečná.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  —</source>
        <extracomment>The model has not yet gone through a whole period: the dash stands for its length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štatistika sa zobrazí od dvoch meraní.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet intervalov:  n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meraní po zastavení behu: %1 (nezapočítané)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosiahnutý limit %1 meraní v jednom behu: ďalšie sa už nezaznamenávajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriate každú polovicu otáčky)</source>
        <extracomment>The mean interval over the period, and what it suggests the user timed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriate každú polovicu periódy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriate každú otáčku)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriate každý celý kmit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = posledná otáčka modelu, %1 s</source>
        <extracomment>Under the ratio: which period T it was taken against, and its length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = posledná perióda modelu, %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = čas otáčky z fyziky, %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = presná perióda T(θₘ), %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo krok stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo krok stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo krok stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo krok stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo krok stráca energiu (od nastavenia %2 %; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo krok stráca energiu (od nastavenia %2 %; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo krok stráca energiu (od nastavenia %2 %; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <extracomment>%2 is the share of the energy lost since the values were set, %3 the exact period at the energy the model has now, %4 the swing&apos;s amplitude.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo krok stráca energiu (od nastavenia %2 %; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia sa zobrazí od prvého kroku behu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strata energie za otáčku — (ešte neprebehla celá otáčka), od nastavenia spolu %1 %; bez trenia by bola 0 %.</source>
        <extracomment>%1 is the share lost since the values were set, or a dash before it is known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strata energie za periódu — (ešte neprebehla celá perióda), od nastavenia spolu %1 %; bez trenia by bola 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; bez trenia by bola 0 %.</source>
        <extracomment>%1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; bez trenia by bola 0 %.</source>
        <extracomment>%1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>čas otáčky [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perióda modelu [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet intervalov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>merania po zastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kyvadlo-L%1-u%2-v%3.%4</source>
        <extracomment>A file name: no spaces or slashes. %1 is the length in cm, %2 the angle in degrees, %3 the speed in cm/s, %4 the file&apos;s suffix.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť merania ako CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.png)&quot; at the end as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť graf ako PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beh nemá žiadne meranie: nie je čo uložiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čiarkovane presný pohyb</source>
        <extracomment>The title line over a saved graph: %1 is the graph&apos;s tab name, then the run&apos;s values.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázok sa nepodarilo zakódovať do PNG.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>%1: zvýšiť</source>
        <extracomment>A screen reader&apos;s name for the field&apos;s up arrow; %1 is the field&apos;s name.</extracomment>
        <translation>%1: increase</translation>
    </message>
    <message>
        <source>%1: znížiť</source>
        <extracomment>A screen reader&apos;s name for the field&apos;s down arrow; %1 is the field&apos;s name.</extracomment>
        <translation>%1: decrease</translation>
    </message>
</context>
<context>
    <name>ThetaGraph</name>
    <message>
        <source>Graf uhla v čase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
