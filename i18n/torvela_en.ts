<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>AccuracyGraph</name>
    <message>
        <source>Presnosť merania</source>
        <translation>Timing Accuracy</translation>
    </message>
</context>
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>odchýlka [s]</source>
        <extracomment>The accuracy graph&apos;s upward axis: each reading less the moment it was meant to catch.</extracomment>
        <translation>offset [s]</translation>
    </message>
    <message>
        <source>oneskorenie</source>
        <extracomment>The graph&apos;s legend: the mean offset of the readings, the hand&apos;s lag.</extracomment>
        <translation>lag</translation>
    </message>
    <message>
        <source>± s</source>
        <extracomment>The graph&apos;s legend: one standard deviation either side of the lag.</extracomment>
        <translation>± s</translation>
    </message>
</context>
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
        <translation>Graph of the energy over time</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, nie je s čím porovnávať.</source>
        <translation>The pendulum hangs at rest: it has no energy to compare with.</translation>
    </message>
    <message>
        <source>celková  E / E₀</source>
        <extracomment>The graph&apos;s legend: the total energy as a share of its value at the start.</extracomment>
        <translation>total  E / E₀</translation>
    </message>
    <message>
        <source>kinetická</source>
        <extracomment>The graph&apos;s legend: the kinetic energy&apos;s share.</extracomment>
        <translation>kinetic</translation>
    </message>
    <message>
        <source>potenciálna</source>
        <extracomment>The graph&apos;s legend: the potential energy&apos;s share.</extracomment>
        <translation>potential</translation>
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
        <translation>The name entered belongs to a folder, not a file.</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Na disku nie je dosť miesta.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Do priečinka nie je povolené zapisovať.</source>
        <translation>Writing to the folder is not permitted.</translation>
    </message>
    <message>
        <source>Systém hlási: %1</source>
        <extracomment>%1 is the operating system&apos;s own words for the failure.</extracomment>
        <translation>The system reports: %1</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť.
%2</source>
        <extracomment>%1 is the file&apos;s path; %2, on the line below, says why.</extracomment>
        <translation>The file %1 could not be saved.
%2</translation>
    </message>
    <message>
        <source>CSV (čiarka, desatinná bodka) (*.csv)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation>CSV (comma, decimal point) (*.csv)</translation>
    </message>
    <message>
        <source>CSV pre tabuľkový procesor (bodkočiarka, desatinná čiarka) (*.csv)</source>
        <extracomment>A file type in the save dialog, for a spreadsheet set up for a language whose decimal mark is a comma; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation>CSV for a spreadsheet (semicolon, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <source>Obrázok sa nepodarilo zakódovať do PNG.</source>
        <translation>The picture could not be encoded as PNG.</translation>
    </message>
    <message>
        <source>Do priečinka %1 sa nedá zapisovať.</source>
        <extracomment>%1: the folder where the copy of an unsaved series is kept</extracomment>
        <translation>The folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Súbor by bol väčší, ako systém dovoľuje zapísať.</source>
        <translation>The file would be larger than the system allows to be written.</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Pomocník</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Torvela – príručka</source>
        <translation>Torvela – handbook</translation>
    </message>
    <message>
        <source>Príručka</source>
        <translation>Handbook</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dopredu</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Hľadať (Ctrl+F)</source>
        <translation>Find (Ctrl+F)</translation>
    </message>
    <message>
        <source>Hľadať v príručke</source>
        <translation>Find in the handbook</translation>
    </message>
    <message>
        <source>„%1“ sa v príručke nenachádza.</source>
        <extracomment>%1: the words looked for</extracomment>
        <translation>“%1” is not in the handbook.</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>Späť:</source>
        <translation>Undo:</translation>
    </message>
    <message>
        <source>Znova:</source>
        <translation>Redo:</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znova</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Vrátené späť: %1.</source>
        <extracomment>%1: what was undone, e.g. &quot;zmena p v riadku 3&quot;</extracomment>
        <translation>Undone: %1.</translation>
    </message>
    <message>
        <source>Znova urobené: %1.</source>
        <extracomment>%1: what was done again, e.g. &quot;zmena p v riadku 3&quot;</extracomment>
        <translation>Redone: %1.</translation>
    </message>
</context>
<context>
    <name>InitialValuesWindow</name>
    <message>
        <source>Zadaj pociatocne hodnoty</source>
        <translation>Enter Initial Values</translation>
    </message>
    <message>
        <source>Rýchlosť kyvadla [cm/s]: </source>
        <translation>Initial speed [cm/s]: </translation>
    </message>
    <message>
        <source>Dĺžka kyvadla [cm]: </source>
        <translation>Rod length [cm]: </translation>
    </message>
    <message>
        <source>Uhol kyvadla [°]: </source>
        <translation>Initial angle [°]: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LabProtocol</name>
    <message>
        <source>Graf %1: %2</source>
        <extracomment>A graph&apos;s caption above it: %1 its number in the protocol, %2 what it shows</extracomment>
        <translation>Graph %1: %2</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Trieda:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Spolupracovali:</source>
        <translation>Worked with:</translation>
    </message>
    <message>
        <source>Pomôcky</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Simulované matematické kyvadlo programu Torvela: bodové závažie na nehmotnej tyči bez trenia, pohybová rovnica riešená po krokoch 10 ms. Čas meraný rukou tlačidlom Meraj na hodinách behu s krokom 10 ms.</source>
        <translation>The simulated mathematical pendulum of Torvela: a point bob on a weightless rod without friction, its equation of motion solved in steps of 10 ms. Time taken by hand with the Meraj button on the run&apos;s clock, which ticks every 10 ms.</translation>
    </message>
    <message>
        <source>Diskusia</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Určenie tiažového zrýchlenia matematickým kyvadlom</source>
        <translation>Determining the gravitational acceleration with a mathematical pendulum</translation>
    </message>
    <message>
        <source>Závislosť periódy matematického kyvadla od amplitúdy</source>
        <translation>The period of a mathematical pendulum and its amplitude</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Zmerať periódu matematického kyvadla pri niekoľkých dĺžkach, z priamky T² = b·L určiť tiažové zrýchlenie g s jeho neistotou a porovnať ho s tabuľkovou hodnotou 9,80665 m/s².</source>
        <translation>Measure the period of a mathematical pendulum at several lengths, find the gravitational acceleration g with its uncertainty from the line T² = b·L, and compare it with the tabulated value 9.80665 m/s².</translation>
    </message>
    <message>
        <source>Zmerať periódu matematického kyvadla pri rôznych amplitúdach a zistiť, do akej amplitúdy platí, že perióda od amplitúdy nezávisí.</source>
        <translation>Measure the period of a mathematical pendulum at different amplitudes and find up to which amplitude the period does not depend on it.</translation>
    </message>
    <message>
        <source>Teória</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Perióda matematického kyvadla s dĺžkou L pri malých kmitoch je T₀ = 2π√(L/g).</source>
        <translation>The period of a mathematical pendulum of length L in small swings is T₀ = 2π√(L/g).</translation>
    </message>
    <message>
        <source>Po umocnení T² = (4π²/g)·L: T² je priamo úmerné L, priamka T² = b·L má smernicu b = 4π²/g, a teda g = 4π²/b.</source>
        <translation>Squared, T² = (4π²/g)·L: T² is proportional to L, the line T² = b·L has the slope b = 4π²/g, and so g = 4π²/b.</translation>
    </message>
    <message>
        <source>Neistota: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.</source>
        <translation>Uncertainty: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.</translation>
    </message>
    <message>
        <source>Postup</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>2. Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia najnižším bodom (alebo po každom celom kmite).</source>
        <translation>2. We pressed Start, and Meraj at every pass of the bob through the bottom (or after every full swing).</translation>
    </message>
    <message>
        <source>Namerané hodnoty</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Séria zatiaľ nemá žiadny beh.</source>
        <translation>The series has no run yet.</translation>
    </message>
    <message>
        <source>Oneskorenie a rozptyl ruky</source>
        <translation>The hand&apos;s lag and scatter</translation>
    </message>
    <message>
        <source>Spracovanie: g z dĺžky kyvadla</source>
        <translation>Processing: g from the pendulum&apos;s length</translation>
    </message>
    <message>
        <source>Výpočet pre beh %1:</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>Worked for run %1:</translation>
    </message>
    <message>
        <source>g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (len z tohto behu)</source>
        <extracomment>A worked line: g from this one run alone</extracomment>
        <translation>g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (from this run alone)</translation>
    </message>
    <message>
        <source>Všetky behy vo výpočte:</source>
        <translation>All the runs in the calculation:</translation>
    </message>
    <message>
        <source>T² v závislosti od L</source>
        <translation>T² against L</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>relatívna neistota %1 %</source>
        <extracomment>%1: the relative uncertainty of g in per cent</extracomment>
        <translation>relative uncertainty %1 %</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s², teda o %2 u(g): v rámci dvoch neistôt sa s ňou zhoduje.</source>
        <extracomment>%1: g minus 9.80665 in m/s², %2: the same in uncertainties u(g)</extracomment>
        <translation>It differs from the tabulated value 9.80665 m/s² by %1 m/s², that is by %2 u(g): within two uncertainties it agrees with it.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s², teda o %2 u(g): viac, ako neistota pripúšťa, s ňou sa nezhoduje.</source>
        <translation>It differs from the tabulated value 9.80665 m/s² by %1 m/s², that is by %2 u(g): more than the uncertainty allows, it does not agree with it.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s² (%2 %); neistotu g sa určiť nepodarilo.</source>
        <extracomment>%1: g minus 9.80665 in m/s², %2: the same in per cent</extracomment>
        <translation>It differs from the tabulated value 9.80665 m/s² by %1 m/s² (%2 %); the uncertainty of g could not be found.</translation>
    </message>
    <message>
        <source>Tiažové zrýchlenie sa z tejto série určiť nedá.</source>
        <translation>The gravitational acceleration cannot be found from this series.</translation>
    </message>
    <message>
        <source>Spracovanie: perióda a amplitúda</source>
        <translation>Processing: the period and the amplitude</translation>
    </message>
    <message>
        <source>T/T₀ v závislosti od θₘ</source>
        <translation>T/T₀ against θₘ</translation>
    </message>
    <message>
        <source>Závislosť periódy od amplitúdy sa z tejto série určiť nedá: žiadny beh vo výpočte nekmitá s nameranou periódou.</source>
        <translation>How the period depends on the amplitude cannot be found from this series: no run in the calculation swings with a measured period.</translation>
    </message>
    <message>
        <source>Pomer T/T₀ sme zmerali pri amplitúdach od %1° do %2°: čím väčšia amplitúda, tým dlhšia perióda, ako predpovedá presná krivka T(θₘ)/T₀.</source>
        <extracomment>%1, %2: the smallest and the largest amplitude in degrees</extracomment>
        <translation>We measured the ratio T/T₀ at amplitudes from %1° to %2°: the larger the amplitude, the longer the period, as the exact curve T(θₘ)/T₀ predicts.</translation>
    </message>
    <message>
        <source>Záver</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>Meranie periódy matematického kyvadla</source>
        <translation>Measuring the period of a mathematical pendulum</translation>
    </message>
    <message>
        <source>Zmerať periódu kyvadla a porovnať ju s teóriou.</source>
        <translation>Measure the period of the pendulum and compare it with the theory.</translation>
    </message>
    <message>
        <source>Pri amplitúde θₘ je perióda dlhšia: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ T₀·(1 + θₘ²/16), θₘ v radiánoch.</source>
        <translation>At the amplitude θₘ the period is longer: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ T₀·(1 + θₘ²/16), θₘ in radians.</translation>
    </message>
    <message>
        <source>Perióda z meraní: T = Δt/p, kde Δt je sklon priamky t = t₀ + k·Δt preloženej časmi meraní a p počet periód v jednom intervale.</source>
        <translation>The period from the readings: T = Δt/p, where Δt is the slope of the line t = t₀ + k·Δt fitted to the readings&apos; times and p the periods in one interval.</translation>
    </message>
    <message>
        <source>1. V okne Nastavenia sme nastavili dĺžku kyvadla, počiatočný uhol a rýchlosť.</source>
        <translation>1. In the Nastavenia window we set the length of the pendulum, the initial angle and the speed.</translation>
    </message>
    <message>
        <source>3. Merania a ich spracovanie sme prevzali z okna výsledkov.</source>
        <translation>3. We took the readings and their processing from the results window.</translation>
    </message>
    <message>
        <source>Beh nemá žiadne meranie.</source>
        <translation>The run has no reading.</translation>
    </message>
    <message>
        <source>Merania označené „%1“ prišli po zastavení behu, keď hodiny stáli: do výpočtu sa nepočítajú.</source>
        <translation>The readings marked “%1” came after the run stopped, while the clock stood still: they are left out of the calculation.</translation>
    </message>
    <message>
        <source>Perióda z meraní a teória</source>
        <translation>The period from the readings and the theory</translation>
    </message>
    <message>
        <source>p = %1, teda %2</source>
        <extracomment>%1: p as a number, %2: T with its uncertainty as &quot;T = (… ± …) s&quot;</extracomment>
        <translation>p = %1, so %2</translation>
    </message>
    <message>
        <source>oproti %1 = %2 s: %3 %, %4 u</source>
        <extracomment>%1: a period&apos;s name, %2: its length in s, %3: T&apos;s difference from it in per cent, %4: the same in T&apos;s uncertainties u</extracomment>
        <translation>against %1 = %2 s: %3 %, %4 u</translation>
    </message>
    <message>
        <source>oproti %1 = %2 s: %3 %</source>
        <translation>against %1 = %2 s: %3 %</translation>
    </message>
    <message>
        <source>perióde modelu</source>
        <extracomment>The model&apos;s own period, as the comparison names it</extracomment>
        <translation>the model&apos;s period</translation>
    </message>
    <message>
        <source>Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s líši o %3 %, v rámci dvoch neistôt: meranie teóriu potvrdzuje.</source>
        <extracomment>%1: the measured period as &quot;T = (… ± …) s&quot;, %2: the exact period in s, %3: the difference in per cent</extracomment>
        <translation>The measured period %1 differs from the exact period T(θₘ) = %2 s by %3 %, within two uncertainties: the measurement bears the theory out.</translation>
    </message>
    <message>
        <source>Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s líši o %3 %, viac, ako neistota merania pripúšťa.</source>
        <translation>The measured period %1 differs from the exact period T(θₘ) = %2 s by %3 %, more than the uncertainty of the measurement allows.</translation>
    </message>
    <message>
        <source>Nameraný čas %1 nemá s čím porovnať periódu kmitu: kyvadlo nekmitá.</source>
        <translation>The measured time %1 has no period of a swing to be compared with: the pendulum does not swing.</translation>
    </message>
    <message>
        <source>na interval treba aspoň dve merania.</source>
        <translation>an interval needs at least two readings.</translation>
    </message>
    <message>
        <source>kyvadlo nekmitá (otáča sa dokola, stojí v hornom bode alebo visí v pokoji), a tak nemá periódu kmitu.</source>
        <translation>the pendulum does not swing (it goes round, stands at the top or hangs at rest), so it has no period of a swing.</translation>
    </message>
    <message>
        <source>nedá sa určiť, koľko periód trvá jeden interval.</source>
        <translation>how many periods one interval spans cannot be told.</translation>
    </message>
    <message>
        <source>Periódu z meraní sa určiť nedá: %1</source>
        <extracomment>%1: why, a sentence begun in lower case</extracomment>
        <translation>The period cannot be found from the readings: %1</translation>
    </message>
    <message>
        <source>Uhol θ v čase</source>
        <translation>Angle θ over Time</translation>
    </message>
    <message>
        <source>Energia v čase</source>
        <translation>Energy over time</translation>
    </message>
    <message>
        <source>Fázový portrét</source>
        <translation>Phase portrait</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <extracomment>The page number at a protocol page&apos;s foot: %1 this page, %2 of how many</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Presnosť merania</source>
        <extracomment>A heading: how accurately the hand timed, as the results window&apos;s view is named</extracomment>
        <translation>Timing accuracy</translation>
    </message>
    <message>
        <source>Skutočné kyvadlo: závažie na tenkom vlákne, dĺžka od bodu závesu po stred závažia meraná metrom, čas meraný stopkami s krokom 0,01 s.</source>
        <translation>Real pendulum: a bob on a thin string, its length from the pivot to the centre of the bob measured with a tape measure, the time measured with a stopwatch reading to 0.01 s.</translation>
    </message>
    <message>
        <source>Skutočné kyvadlá, merané stopkami (ostatné behy sú behy modelu; θₘ skutočného kyvadla je odhad):</source>
        <translation>Real pendulums, timed with a stopwatch (the other runs are the model’s; a real pendulum’s θₘ is an estimate):</translation>
    </message>
    <message>
        <source>Delením T pomerom T(θₘ)/T₀ sa meranie opraví na malé kmity.</source>
        <translation>Dividing T by the ratio T(θₘ)/T₀ corrects a measurement to small swings.</translation>
    </message>
    <message>
        <source>Z jednej dĺžky sa nedá overiť, že T² rastie úmerne s L: na to treba zmerať aspoň ešte jednu dĺžku.</source>
        <translation>One length cannot show that T² grows in proportion to L: that needs at least one more length measured.</translation>
    </message>
    <message>
        <source>V okne Nastavenia sme nastavili uhol do 10°, rýchlosť 0 a prvú dĺžku kyvadla.</source>
        <translation>In the Settings window we set an angle of up to 10°, a speed of 0 and the first length of the pendulum.</translation>
    </message>
    <message>
        <source>V okne Nastavenia sme nastavili jednu dĺžku kyvadla, rýchlosť 0 a prvý z uhlov (napríklad 10°, 30°, 60°, 90°).</source>
        <translation>In the Settings window we set one length of the pendulum, a speed of 0 and the first of the angles (for example 10°, 30°, 60°, 90°).</translation>
    </message>
    <message>
        <source>Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia najnižším bodom (alebo po každom celom kmite).</source>
        <translation>We pressed Start, then the Measure button each time the bob passed its lowest point (or after each whole swing).</translation>
    </message>
    <message>
        <source>V okne výsledkov sme beh pridali do série (Pridať do série).</source>
        <translation>In the results window we added the run to the series (Add to Series).</translation>
    </message>
    <message>
        <source>V tabuľke série sme skontrolovali p, počet celých periód v jednom meranom intervale: ½ pri každom prechode najnižším bodom, 1 pri každom celom kmite.</source>
        <translation>In the series table we checked p, the number of whole periods in one timed interval: ½ at each pass through the lowest point, 1 at each whole swing.</translation>
    </message>
    <message>
        <source>Dĺžku skutočného kyvadla od bodu závesu po stred závažia sme zmerali metrom a odhadli jej neistotu.</source>
        <translation>We measured the real pendulum&apos;s length from the pivot to the centre of the bob with a tape measure and estimated its uncertainty.</translation>
    </message>
    <message>
        <source>Kyvadlo sme vychýlili o odhadnutý uhol a pustili.</source>
        <translation>We pulled the pendulum aside by an estimated angle and let it go.</translation>
    </message>
    <message>
        <source>Stopkami sme merali čas N periód, niekoľkokrát za sebou.</source>
        <translation>With a stopwatch we timed N periods, several times in a row.</translation>
    </message>
    <message>
        <source>Stopkami sme merali medzičasy kôl, vždy po p periódach, bez zastavenia stopiek.</source>
        <translation>With a stopwatch we took lap times, every p periods, without stopping the watch.</translation>
    </message>
    <message>
        <source>Časy, dĺžku s jej neistotou a odhadnutý uhol sme zapísali v okne Pridať skutočné meranie.</source>
        <translation>We entered the times, the length with its uncertainty and the estimated angle in the Add Real Measurement window.</translation>
    </message>
    <message>
        <source>Meranie sme zopakovali pre ďalšie dĺžky.</source>
        <translation>We repeated the measurement for further lengths.</translation>
    </message>
    <message>
        <source>Meranie sme zopakovali pre ďalšie uhly.</source>
        <translation>We repeated the measurement for further angles.</translation>
    </message>
    <message>
        <source>%1 (niektoré neistoty sú menšie ako značky)</source>
        <extracomment>%1: what the graph shows</extracomment>
        <translation>%1 (some uncertainties are smaller than the marks)</translation>
    </message>
    <message>
        <source>%1 (neistoty sú menšie ako značky)</source>
        <extracomment>%1: what the graph shows</extracomment>
        <translation>%1 (the uncertainties are smaller than the marks)</translation>
    </message>
    <message>
        <source>* Beh sme do výpočtu nezahrnuli.</source>
        <translation>* We left this run out of the calculation.</translation>
    </message>
    <message>
        <source>Kyvadlá merané stopkami (θₘ je odhad):</source>
        <translation>Pendulums timed with a stopwatch (θₘ is an estimate):</translation>
    </message>
    <message>
        <source>Príloha: namerané časy</source>
        <translation>Appendix: the measured times</translation>
    </message>
    <message>
        <source>%1 (s korekciou na amplitúdu)</source>
        <extracomment>%1: g corrected for the amplitude, as &quot;g = (… ± …) m/s²&quot;</extracomment>
        <translation>%1 (corrected for the amplitude)</translation>
    </message>
    <message>
        <source>Bez korekcie na amplitúdu vychádza %1: kyvadlo kývalo s amplitúdou θₘ, pri ktorej je perióda dlhšia ako T₀ = 2π√(L/g), a g z nekorigovaných periód preto vychádza menšie.</source>
        <extracomment>%1: g from the periods as timed, as &quot;g = (… ± …) m/s²&quot;</extracomment>
        <translation>Without the correction for the amplitude it comes out as %1: the pendulum swung with the amplitude θₘ, at which the period is longer than T₀ = 2π√(L/g), so g from the uncorrected periods comes out smaller.</translation>
    </message>
    <message>
        <source>Meraním periódy pri jednej dĺžke kyvadla sme po korekcii na amplitúdu určili %1.</source>
        <translation>By timing the period at one length of the pendulum we found, after the correction for the amplitude, %1.</translation>
    </message>
    <message>
        <source>Meraním periódy pri jednej dĺžke kyvadla sme určili %1.</source>
        <translation>By timing the period at one length of the pendulum we found %1.</translation>
    </message>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme po korekcii na amplitúdu určili %1.</source>
        <translation>
            <numerusform>By timing the period at %n length of the pendulum we found, after the correction for the amplitude, %1.</numerusform>
            <numerusform>By timing the period at %n lengths of the pendulum we found, after the correction for the amplitude, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme určili %1.</source>
        <translation>
            <numerusform>By timing the period at %n length of the pendulum we found %1.</numerusform>
            <numerusform>By timing the period at %n lengths of the pendulum we found %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>S tabuľkovou hodnotou 9,80665 m/s² sa zhoduje v rámci dvoch neistôt.</source>
        <translation>It agrees with the tabulated value 9.80665 m/s² within two uncertainties.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 u(g), viac, ako neistota pripúšťa: v meraní je chyba, ktorú neistota nezachytila.</source>
        <extracomment>%1: g minus 9.80665 in uncertainties u(g)</extracomment>
        <translation>It differs from the tabulated value 9.80665 m/s² by %1 u(g), more than the uncertainty allows: the measurement has an error the uncertainty did not capture.</translation>
    </message>
    <message>
        <source>Neistotu g sa určiť nepodarilo.</source>
        <translation>The uncertainty of g could not be found.</translation>
    </message>
    <message>
        <source>(%1 z nezaokrúhlených hodnôt: %2)</source>
        <extracomment>After a worked line whose result, worked out from the rounded values printed, differs from the program&apos;s own figure. %1: the quantity&apos;s symbol, %2: the program&apos;s figure with its unit</extracomment>
        <translation>(%1 from the unrounded values: %2)</translation>
    </message>
    <message>
        <source>g = 4π²·L/T₀² = 4π² · %1 m / (%2 s)² = %3 m/s² (len z tohto behu, s korekciou na amplitúdu)</source>
        <extracomment>A worked line: g from this one run alone, its period corrected for the amplitude</extracomment>
        <translation>g = 4π²·L/T₀² = 4π² · %1 m / (%2 s)² = %3 m/s² (from this run alone, corrected for the amplitude)</translation>
    </message>
    <message numerus="yes">
        <source>t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód</source>
        <extracomment>t̄: the mean of the times of N periods; %1: its value with its unit, %2: N, %n: how many times were taken</extracomment>
        <translation>
            <numerusform>t̄ = %1: the mean of %n time, each lasting N = %2 periods</numerusform>
            <numerusform>t̄ = %1: the mean of %n times, each lasting N = %2 periods</numerusform>
        </translation>
    </message>
    <message>
        <source>Δt = %1: sklon priamky t = t₀ + k·Δt, ktorú metóda najmenších štvorcov preloží časmi meraní (k je poradie merania)</source>
        <extracomment>Δt: the interval between two readings; %1: its value with its unit</extracomment>
        <translation>Δt = %1: the slope of the line t = t₀ + k·Δt that least squares fit through the readings&apos; times (k is the reading&apos;s number)</translation>
    </message>
    <message>
        <source>nie menší ako krok stopiek %1 s/√6</source>
        <extracomment>%1: the stopwatch&apos;s step, 0.01 s</extracomment>
        <translation>no less than the stopwatch&apos;s step %1 s/√6</translation>
    </message>
    <message>
        <source>nie menší ako krok hodín behu %1 s/√12</source>
        <extracomment>%1: the step of the run&apos;s clock, 0.01 s</extracomment>
        <translation>no less than the run clock&apos;s step %1 s/√12</translation>
    </message>
    <message>
        <source>z tohto behu</source>
        <translation>from this run</translation>
    </message>
    <message>
        <source>spoločný pre skutočné behy merané rovnako</source>
        <translation>shared by the real runs timed the same way</translation>
    </message>
    <message numerus="yes">
        <source>spoločný za %n behov modelu</source>
        <extracomment>%n: the model&apos;s runs the scatter of one reading is pooled over</extracomment>
        <translation>
            <numerusform>pooled over %n model run</numerusform>
            <numerusform>pooled over %n model runs</numerusform>
        </translation>
    </message>
    <message>
        <source>σ = %1: rozptyl jedného času, %2</source>
        <extracomment>σ: the scatter of one time of N periods; %1: its value, %2: where it comes from</extracomment>
        <translation>σ = %1: the scatter of one time, %2</translation>
    </message>
    <message>
        <source>σ = %1: rozptyl jedného merania okolo priamky, %2</source>
        <extracomment>σ: the scatter of one reading about the readings&apos; line; %1: its value, %2: where it comes from</extracomment>
        <translation>σ = %1: the scatter of one reading about the line, %2</translation>
    </message>
    <message>
        <source>b = %1, u(b) = %2: smernica priamky T² = b·L metódou najmenších štvorcov</source>
        <extracomment>%1: the slope b, %2: its uncertainty, each with its unit</extracomment>
        <translation>b = %1, u(b) = %2: the slope of the line T² = b·L by least squares</translation>
    </message>
    <message>
        <source>b = %1: smernica priamky T² = b·L metódou najmenších štvorcov</source>
        <extracomment>%1: the slope b with its unit</extracomment>
        <translation>b = %1: the slope of the line T² = b·L by least squares</translation>
    </message>
    <message>
        <source>L = %1; %2: priemer periód behov vážený 1/u(T)²</source>
        <extracomment>%1: the length, %2: the period (and its uncertainty) of the runs at that length</extracomment>
        <translation>L = %1; %2: the runs&apos; mean period weighted by 1/u(T)²</translation>
    </message>
    <message>
        <source>L = %1; %2: priemer periód behov</source>
        <extracomment>%1: the length, %2: the period (and its uncertainty) of the runs at that length</extracomment>
        <translation>L = %1; %2: the runs&apos; mean period</translation>
    </message>
    <message>
        <source>Zhrň, čo meranie ukázalo.</source>
        <translation>Sum up what the measurement showed.</translation>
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
        <source>Beh sa nepridal: treba aspoň dve merania od štartu.</source>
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
    <message>
        <source>Séria meraní</source>
        <translation>Measurement Series</translation>
    </message>
    <message numerus="yes">
        <source>Obnoviť sériu z minulého spustenia? (%n behov, naposledy zmenená %1)</source>
        <extracomment>%n: the runs the series held, %1: when it last changed</extracomment>
        <translation>
            <numerusform>Restore the series from the last session? (%n run, last changed %1)</numerusform>
            <numerusform>Restore the series from the last session? (%n runs, last changed %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Séria obnovená z minulého spustenia.</source>
        <translation>Series restored from the last session.</translation>
    </message>
    <message>
        <source>Kópia je odložená ako %1.</source>
        <extracomment>%1: the path the damaged copy was renamed to</extracomment>
        <translation>The copy was set aside as %1.</translation>
    </message>
    <message>
        <source>Sériu z minulého spustenia sa nepodarilo obnoviť.</source>
        <translation>The series from the last session could not be restored.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: počas behu sa zmenili počiatočné hodnoty a od poslednej zmeny treba aspoň dve merania; skoršie merania patria inému kyvu.</source>
        <translation>The run was not added: the initial values changed during the run, and at least two readings are needed since the last change; the earlier readings belong to another swing.</translation>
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
        <source>Matematické kyvadlo: bod závesu, tyč a závažie, ktoré sa kýve pod bodom závesu</source>
        <translation>Simple pendulum: a pivot, a rod and a bob that swings below the pivot</translation>
    </message>
    <message>
        <source>Výsledky merania…</source>
        <translation>Measurement Results…</translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation>Measurement Series…</translation>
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
    <name>NumberFormat</name>
    <message>
        <source>sk</source>
        <extracomment>The code of this translation&apos;s language (ISO 639: en, cs, ...): the windows and the protocol write their numbers with that language&apos;s decimal mark.</extracomment>
        <translation>en</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <extracomment>The form of a date (QDate::toString): Slovak and Czech write 18. 12. 2026, English M/d/yyyy</extracomment>
        <translation>M/d/yyyy</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <extracomment>The form of a date with its time (QDateTime::toString): Slovak and Czech write 18. 12. 2026 1:41, English M/d/yyyy h:mm AP</extracomment>
        <translation>M/d/yyyy h:mm AP</translation>
    </message>
</context>
<context>
    <name>PeriodsDelegate</name>
    <message>
        <source>Počet periód v jednom intervale</source>
        <translation>Number of periods in one interval</translation>
    </message>
</context>
<context>
    <name>PhaseGraph</name>
    <message>
        <source>Fázový portrét</source>
        <translation>Phase portrait</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>The graph&apos;s legend: the path the simulated pendulum took.</extracomment>
        <translation>model</translation>
    </message>
    <message>
        <source>separatrica</source>
        <extracomment>The graph&apos;s legend: the curve that parts swinging from going round.</extracomment>
        <translation>separatrix</translation>
    </message>
</context>
<context>
    <name>ProtocolDialog</name>
    <message>
        <source>Protokol</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Trieda</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Spolupracovali</source>
        <translation>Worked with</translation>
    </message>
    <message>
        <source>&amp;Meno:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>T&amp;rieda:</source>
        <translation>C&amp;lass:</translation>
    </message>
    <message>
        <source>&amp;Dátum:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Spolupracovali:</source>
        <translation>&amp;Worked with:</translation>
    </message>
    <message>
        <source>Obsah protokolu</source>
        <translation>What the report holds</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;ODT…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>Save as &amp;ODT…</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;PDF…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>Dokument OpenDocument, ktorý sa dá upraviť v LibreOffice Writer alebo vo Worde</source>
        <translation>An OpenDocument text to edit in LibreOffice Writer or Word</translation>
    </message>
    <message>
        <source>A4, grafy ako vektorová kresba</source>
        <translation>A4, the graphs as vector drawings</translation>
    </message>
    <message>
        <source>Uložiť protokol ako PDF</source>
        <translation>Save the lab report as PDF</translation>
    </message>
    <message>
        <source>Uložiť protokol ako ODT</source>
        <translation>Save the lab report as ODT</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <extracomment>File types of the save dialog: keep the pattern in parentheses</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dokument ODT (*.odt)</source>
        <translation>ODT document (*.odt)</translation>
    </message>
    <message>
        <source>Dokument sa nepodarilo vytvoriť.</source>
        <translation>The document could not be made.</translation>
    </message>
    <message>
        <source>Protokol uložený do %1.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Lab report saved to %1.</translation>
    </message>
    <message>
        <source>Náhľad tlače</source>
        <extracomment>The print preview&apos;s window title</extracomment>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo pripraviť.
%1</source>
        <extracomment>%1: the system&apos;s reason, as it gives it</extracomment>
        <translation>Printing could not be prepared.
%1</translation>
    </message>
</context>
<context>
    <name>RealRunDialog</name>
    <message>
        <source>Pridať skutočné meranie</source>
        <translation>Add a real measurement</translation>
    </message>
    <message>
        <source>odhadnutá</source>
        <extracomment>The amplitude of a real pendulum is estimated by eye</extracomment>
        <translation>estimated</translation>
    </message>
    <message>
        <source>napr. 20,12  20,05  20,21 (jeden pod druhým, medzerami alebo bodkočiarkami; aj m:ss,ss)</source>
        <translation>e.g. 20.12  20.05  20.21 (one below the other, with spaces or semicolons; also m:ss.ss)</translation>
    </message>
    <message>
        <source>Stopky spustené pri prechode kyvadla dávajú ako prvý medzičas 0.</source>
        <translation>A stopwatch started as the pendulum passes gives 0 as the first split time.</translation>
    </message>
    <message>
        <source>Neistota u(L) je väčšia ako dĺžka L.</source>
        <translation>The uncertainty u(L) is greater than the length L.</translation>
    </message>
    <message>
        <source>Skupina obsahuje znaky, ktoré sa nedajú uložiť.</source>
        <translation>The group contains characters that cannot be saved.</translation>
    </message>
    <message>
        <source>T = %1 (n = %2)</source>
        <extracomment>%1: the period with its uncertainty and unit, %2: how many times or intervals give it</extracomment>
        <translation>T = %1 (n = %2)</translation>
    </message>
    <message>
        <source>model: T(θₘ) = %1 s pre g = 9.80665 m/s²</source>
        <extracomment>%1: the period the model gives this pendulum at its amplitude, in s</extracomment>
        <translation>model: T(θₘ) = %1 s for g = 9.80665 m/s²</translation>
    </message>
    <message>
        <source>odchýlka: %1 % = %2 u(T)</source>
        <extracomment>%1: how far T is from T(θₘ) in per cent, %2: the same in multiples of u(T)</extracomment>
        <translation>deviation: %1 % = %2 u(T)</translation>
    </message>
    <message>
        <source>odchýlka: %1 %</source>
        <extracomment>%1: how far T is from T(θₘ) in per cent</extracomment>
        <translation>deviation: %1 %</translation>
    </message>
    <message>
        <source>u(T) treba aspoň tri medzičasy</source>
        <translation>u(T) needs at least three split times</translation>
    </message>
    <message>
        <source>u(T) treba aspoň dva časy</source>
        <translation>u(T) needs at least two times</translation>
    </message>
    <message>
        <source>Čas N periód, &amp;opakovane</source>
        <translation>Time of N periods, &amp;repeated</translation>
    </message>
    <message>
        <source>&amp;Medzičasy stopiek (kolá)</source>
        <translation>Stopwatch &amp;split times (laps)</translation>
    </message>
    <message>
        <source>&amp;Dĺžka L [cm]:</source>
        <translation>&amp;Length L [cm]:</translation>
    </message>
    <message>
        <source>&amp;Neistota u(L) [cm]:</source>
        <translation>&amp;Uncertainty u(L) [cm]:</translation>
    </message>
    <message>
        <source>&amp;Amplitúda θₘ [°]:</source>
        <translation>&amp;Amplitude θₘ [°]:</translation>
    </message>
    <message>
        <source>&amp;Periód v jednom čase N:</source>
        <translation>&amp;Periods in one time N:</translation>
    </message>
    <message>
        <source>P&amp;eriód medzi medzičasmi p:</source>
        <translation>P&amp;eriods between split times p:</translation>
    </message>
    <message>
        <source>Ča&amp;sy [s]:</source>
        <translation>&amp;Times [s]:</translation>
    </message>
    <message>
        <source>Sk&amp;upina:</source>
        <extracomment>Who timed the pendulum: a group of students, a name</extracomment>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Skupina sa nesmie začínať znakom =, +, - ani @: tabuľkový procesor by ju čítal ako vzorec.</source>
        <translation>The group must not begin with =, +, - or @: a spreadsheet would read it as a formula.</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <extracomment>The bob&apos;s diameter may be left empty: L is then the length typed</extracomment>
        <translation>optional</translation>
    </message>
    <message>
        <source>Podozrivé časy</source>
        <extracomment>Times that look mistaken, each with a check box to leave it out of T</extracomment>
        <translation>Suspect times</translation>
    </message>
    <message>
        <source>Priemer &amp;guľôčky d [cm]:</source>
        <translation>Bob&apos;s &amp;diameter d [cm]:</translation>
    </message>
    <message>
        <source>vynechať: %1</source>
        <extracomment>A suspect time and its check box: leave it out of T</extracomment>
        <translation>leave out: %1</translation>
    </message>
    <message>
        <source>Skupina má %1 znakov; najviac môže mať %2.</source>
        <extracomment>%1: how many characters the typed group has, %2: the most it may have (40)</extracomment>
        <translation>The group has %1 characters; it may have at most %2.</translation>
    </message>
    <message>
        <source>L s polovicou priemeru guľôčky je dlhšia ako 100 m.</source>
        <extracomment>L is the string&apos;s length and half the bob&apos;s diameter</extracomment>
        <translation>L with half the bob&apos;s diameter is longer than 100 m.</translation>
    </message>
    <message>
        <source>Všetky časy sú vynechané: T nemá z čoho vzniknúť.</source>
        <translation>All times are left out: there is nothing to make T from.</translation>
    </message>
    <message>
        <source>L = %1 cm + %2 cm / 2 = %3 cm</source>
        <extracomment>L from the string&apos;s length (%1) and the bob&apos;s diameter (%2), %3: L; all in cm</extracomment>
        <translation>L = %1 cm + %2 cm / 2 = %3 cm</translation>
    </message>
    <message>
        <source>⚠ %1 — vynechaný, T je bez neho</source>
        <translation>⚠ %1 — left out, T is without it</translation>
    </message>
    <message>
        <source>⚠ %1</source>
        <translation>⚠ %1</translation>
    </message>
    <message>
        <source>Zadaj medzičasy zo stopiek.</source>
        <translation>Enter the stopwatch&apos;s split times.</translation>
    </message>
    <message>
        <source>Zadaj časy zo stopiek.</source>
        <translation>Enter the stopwatch&apos;s times.</translation>
    </message>
</context>
<context>
    <name>RecordingAnalysis</name>
    <message>
        <source>ustálených polkmitov nad šumom: %1, treba aspoň %2</source>
        <extracomment>%1: how many steady half swings above the noise the recording has; %2: the fewest needed.</extracomment>
        <translation>steady half swings above the noise: %1, at least %2 are needed</translation>
    </message>
</context>
<context>
    <name>RecordingSignal</name>
    <message>
        <source>nie je určené, ktorý stĺpec je čas a ktorý kmity</source>
        <translation>it is not settled which column is the time and which the swing</translation>
    </message>
    <message>
        <source>čas %1 nie je neskôr ako %2 na riadku vyššie</source>
        <extracomment>%1: the time on this row; %2: the time on the row above, both as the file has them.</extracomment>
        <translation>the time %1 is not later than %2 on the row above</translation>
    </message>
    <message>
        <source>riadkov čísel v zázname: %1, treba aspoň %2</source>
        <extracomment>%1: the rows of numbers in the file; %2: the fewest the program analyses.</extracomment>
        <translation>rows of numbers in the recording: %1, at least %2 are needed</translation>
    </message>
    <message>
        <source>z polôh sa nedá určiť bod závesu: neležia na oblúku; zadaj ho</source>
        <translation>the pivot cannot be found from the positions: they do not lie on an arc; enter it</translation>
    </message>
</context>
<context>
    <name>RecordingTable</name>
    <message>
        <source>súbor obsahuje binárne dáta, nie textovú tabuľku čísel</source>
        <translation>the file holds binary data, not a text table of numbers</translation>
    </message>
    <message>
        <source>prázdny riadok uprostred tabuľky</source>
        <translation>an empty line in the middle of the table</translation>
    </message>
    <message>
        <source>tabuľka má len jeden stĺpec; treba čas a aspoň jednu meranú veličinu</source>
        <translation>the table has only one column; it needs the time and at least one measured quantity</translation>
    </message>
    <message>
        <source>%1. stĺpec je prázdny</source>
        <extracomment>%1: the column&apos;s number, 1 for the first.</extracomment>
        <translation>column %1 is empty</translation>
    </message>
    <message>
        <source>%1. stĺpec: „%2“ nie je číslo</source>
        <extracomment>%1: the column&apos;s number, 1 for the first; %2: the field as the file has it.</extracomment>
        <translation>column %1: “%2” is not a number</translation>
    </message>
    <message>
        <source>%1. stĺpec: „%2“ nie je konečné číslo</source>
        <extracomment>%1: the column&apos;s number, 1 for the first; %2: the field, such as NaN or inf.</extracomment>
        <translation>column %1: “%2” is not a finite number</translation>
    </message>
    <message>
        <source>pod hlavičkou nie je žiadny riadok čísel</source>
        <translation>there is no row of numbers under the header</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť na čítanie</source>
        <translation>the file cannot be opened for reading</translation>
    </message>
    <message>
        <source>polí v riadku: %1, stĺpcov tabuľky: %2</source>
        <extracomment>%1: how many fields this row has; %2: how many columns the table has.</extracomment>
        <translation>fields in the row: %1, columns in the table: %2</translation>
    </message>
    <message>
        <source>súbor má %1 B, viac ako najviac %2 B</source>
        <extracomment>%1: the file&apos;s size in bytes; %2: the most the program reads, in bytes.</extracomment>
        <translation>the file has %1 B, more than the most, %2 B</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Výsledky merania</source>
        <translation>Measurement Results</translation>
    </message>
    <message>
        <source>Merania behu</source>
        <translation>The run&apos;s readings</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Uložiť graf…</source>
        <translation>Save Graph…</translation>
    </message>
    <message>
        <source>&amp;Pridať do série</source>
        <extracomment>The &amp; marks the access key (Alt with that letter); the button&apos;s tooltip names it, so keep the two alike.</extracomment>
        <translation>&amp;Add to Series</translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation>Measurement Series…</translation>
    </message>
    <message>
        <source>Merania tohto behu ako jeden riadok série (Alt+P)</source>
        <extracomment>The key in brackets is the access key marked with &amp; in &quot;&amp;Pridať do série&quot;.</extracomment>
        <translation>This run&apos;s readings as one row of the series (Alt+A)</translation>
    </message>
    <message>
        <source>Otvorí okno série meraní (Ctrl+E)</source>
        <translation>Opens the measurement series window (Ctrl+E)</translation>
    </message>
    <message>
        <source>Tabuľka, parametre a štatistika do schránky (Ctrl+C)</source>
        <translation>Table, parameters and statistics to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Presný pohyb (čiarkovane)</source>
        <translation>Exact motion (dashed)</translation>
    </message>
    <message>
        <source>Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne (Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca výpočet po krokoch.</source>
        <translation>The frictionless pendulum&apos;s motion from the same initial values, computed exactly (Jacobi elliptic functions): where the model drifts away from it shows what the step-by-step computation loses.</translation>
    </message>
    <message>
        <source>Uhol θ v čase</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Angle θ over Time</translation>
    </message>
    <message>
        <source>Energia</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.
----------
The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Fázový portrét</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Phase Portrait</translation>
    </message>
    <message>
        <source>Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie od otáčania dokola; bodka je terajší stav.</source>
        <extracomment>Two lines at most under the graph: keep it about as long.</extracomment>
        <translation>The separatrix ω = ±2√(g/L)·cos(θ/2) separates swinging from going round; the dot is the present state.</translation>
    </message>
    <message>
        <source>kyvadlo-L%1-u%2-v%3</source>
        <extracomment>The start of a file name: no spaces or slashes. %1 is the length in cm, %2 the angle in degrees, %3 the speed in cm/s.</extracomment>
        <translation>pendulum-L%1-a%2-v%3</translation>
    </message>
    <message>
        <source>Uložiť merania ako CSV</source>
        <translation>Save Readings as CSV</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.png)&quot; at the end as it is.</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Uložiť graf ako PNG</source>
        <translation>Save Graph as PNG</translation>
    </message>
    <message>
        <source>Beh nemá žiadne meranie: nie je čo uložiť.</source>
        <translation>The run has no readings: there is nothing to save.</translation>
    </message>
    <message>
        <source>uhol</source>
        <extracomment>Ends the file name of a saved angle graph: one word, no spaces or slashes.</extracomment>
        <translation>angle</translation>
    </message>
    <message>
        <source>energia</source>
        <extracomment>Ends the file name of a saved energy graph: one word, no spaces or slashes.</extracomment>
        <translation>energy</translation>
    </message>
    <message>
        <source>faza</source>
        <extracomment>Ends the file name of a saved phase portrait: one word, no spaces or slashes.</extracomment>
        <translation>phase</translation>
    </message>
    <message>
        <source>Presnosť merania</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Timing Accuracy</translation>
    </message>
    <message>
        <source>presnost</source>
        <extracomment>Ends the file name of a saved accuracy graph: one word, no spaces or slashes.</extracomment>
        <translation>accuracy</translation>
    </message>
    <message>
        <source>Protokol…</source>
        <translation>Lab report…</translation>
    </message>
    <message>
        <source>Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)</source>
        <translation>The lab report as ODT, PDF or on paper (Ctrl+P)</translation>
    </message>
    <message>
        <source>Graf &amp;uhla θ v čase</source>
        <translation>&amp;Angle θ over time graph</translation>
    </message>
    <message>
        <source>Graf &amp;energie</source>
        <translation>&amp;Energy graph</translation>
    </message>
    <message>
        <source>&amp;Fázový portrét</source>
        <translation>P&amp;hase portrait</translation>
    </message>
    <message>
        <source>protokol</source>
        <extracomment>Ends the file name a saved protocol is proposed with: one word, ASCII letters only.</extracomment>
        <translation>report</translation>
    </message>
    <message>
        <source>θ(t)</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>θ(t)</translation>
    </message>
    <message>
        <source>Fáza</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Presnosť</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A tab&apos;s tooltip: %1 the view&apos;s whole name, %2 its key</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Parametre behu</source>
        <translation>Run parameters</translation>
    </message>
    <message>
        <source>Čo hovorí fyzika</source>
        <translation>What physics says</translation>
    </message>
    <message>
        <source>Intervaly medzi meraniami</source>
        <translation>Intervals between readings</translation>
    </message>
    <message>
        <source>Merania</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Dĺžka  L = %1 cm
Počiatočný uhol  θ₀ = %2°
Počiatočná rýchlosť  v₀ = %3 cm/s
g = %4 m/s²</source>
        <extracomment>Four lines, each a name, two spaces and a formula.</extracomment>
        <translation>Length  L = %1 cm
Initial angle  θ₀ = %2°
Initial speed  v₀ = %3 cm/s
g = %4 m/s²</translation>
    </message>
    <message>
        <source>Malé kmity:  T₀ = 2π√(L/g) = %1 s</source>
        <translation>Small-angle period:  T₀ = 2π√(L/g) = %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nekmitá.</source>
        <translation>The pendulum hangs at rest: it does not swing.</translation>
    </message>
    <message>
        <source>Amplitúda z energie:  θₘ = %1°</source>
        <translation>Amplitude from the energy:  θₘ = %1°</translation>
    </message>
    <message>
        <source>Presná perióda:  T(θₘ) = %1 s</source>
        <translation>Exact period:  T(θₘ) = %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo má dosť energie, aby prešlo cez horný bod:
neprestajne sa otáča dokola.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation>The pendulum has enough energy to pass over the top:
it keeps going round and round.</translation>
    </message>
    <message>
        <source>Čas jednej otáčky:  %1 s</source>
        <translation>Time of one revolution:  %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo práve vystúpi do horného bodu a tam zastane:
perióda je nekonečná.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation>The pendulum just reaches the top and stops there:
the period is infinite.</translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  %1 s</source>
        <translation>Model&apos;s period (from θ = 0 crossings):  %1 s</translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  —</source>
        <extracomment>The model has not yet gone through a whole period: the dash stands for its length.</extracomment>
        <translation>Model&apos;s period (from θ = 0 crossings):  —</translation>
    </message>
    <message>
        <source>Štatistika sa zobrazí od dvoch meraní.</source>
        <translation>Statistics appear once there are two readings.</translation>
    </message>
    <message>
        <source>Počet intervalov:  n = %1</source>
        <translation>Number of intervals:  n = %1</translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = %1 s</source>
        <translation>Mean interval:  Δt̄ = %1 s</translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = —</source>
        <translation>Mean interval:  Δt̄ = —</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = %1 s</source>
        <translation>Standard deviation:  s = %1 s</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = —</source>
        <translation>Standard deviation:  s = —</translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = %1 s</source>
        <translation>Standard error of the mean:  s/√n = %1 s</translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = —</source>
        <translation>Standard error of the mean:  s/√n = —</translation>
    </message>
    <message>
        <source>Meraní po zastavení behu: %1 (nezapočítané)</source>
        <translation>Readings after the run stopped: %1 (not counted)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1</source>
        <translation>Ratio  Δt̄ / T = %1</translation>
    </message>
    <message>
        <source>T = čas poslednej otáčky modelu, %1 s</source>
        <extracomment>Under the ratio: which period T it was taken against, and its length.</extracomment>
        <translation>T = time of the model&apos;s last revolution, %1 s</translation>
    </message>
    <message>
        <source>T = posledná perióda modelu, %1 s</source>
        <translation>T = the model&apos;s last period, %1 s</translation>
    </message>
    <message>
        <source>T = teoretický čas otáčky, %1 s</source>
        <translation>T = theoretical time of a revolution, %1 s</translation>
    </message>
    <message>
        <source>T = presná perióda T(θₘ), %1 s</source>
        <translation>T = exact period T(θₘ), %1 s</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>The model&apos;s revolution takes %1 % longer, because the step-by-step computation loses energy, and the more narrowly the pendulum clears the top, the more the time of a revolution depends on the energy.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>The model&apos;s revolution takes %1 % less time, because the step-by-step computation loses energy, and the more narrowly the pendulum clears the top, the more the time of a revolution depends on the energy.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation>The model&apos;s period is %1 % longer, because the step-by-step computation loses energy, and the closer to the top the pendulum swings (θₘ = %2°), the more the period depends on the energy.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation>The model&apos;s period is %1 % shorter, because the step-by-step computation loses energy, and the closer to the top the pendulum swings (θₘ = %2°), the more the period depends on the energy.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>The model&apos;s revolution takes %1 % longer, because the step-by-step computation loses energy (%2 % of the energy lost since the values were set; at the present energy a revolution takes exactly %3 s), and the more narrowly the pendulum clears the top, the more the time of a revolution depends on the energy.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>The model&apos;s revolution takes %1 % less time, because the step-by-step computation loses energy (%2 % of the energy lost since the values were set; at the present energy a revolution takes exactly %3 s), and the more narrowly the pendulum clears the top, the more the time of a revolution depends on the energy.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <extracomment>%2 is the share of the energy lost since the values were set, %3 the exact period at the energy the model has now, %4 the swing&apos;s amplitude.</extracomment>
        <translation>The model&apos;s period is %1 % longer, because the step-by-step computation loses energy (%2 % of the energy lost since the values were set; at the present energy the period is exactly %3 s), and the closer to the top the pendulum swings (θₘ = %4°), the more the period depends on the energy.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <translation>The model&apos;s period is %1 % shorter, because the step-by-step computation loses energy (%2 % of the energy lost since the values were set; at the present energy the period is exactly %3 s), and the closer to the top the pendulum swings (θₘ = %4°), the more the period depends on the energy.</translation>
    </message>
    <message>
        <source>Dosiahnutý limit %1 meraní v jednom behu: ďalšie sa už nezaznamenávajú.</source>
        <translation>Limit of %1 readings in one run reached: no more are recorded.</translation>
    </message>
    <message>
        <source>Energia sa zobrazí od prvého kroku behu.</source>
        <translation>The energy is shown from the run&apos;s first step.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.</source>
        <translation>The pendulum hangs at rest: it has no energy, so none to lose.</translation>
    </message>
    <message>
        <source>po zastavení</source>
        <extracomment>In the table&apos;s Δt column instead of a number, for a reading taken after the run stopped.</extracomment>
        <translation>after Stop</translation>
    </message>
    <message>
        <source>čas otáčky [s]</source>
        <translation>time of a revolution [s]</translation>
    </message>
    <message>
        <source>perióda modelu [s]</source>
        <translation>model period [s]</translation>
    </message>
    <message>
        <source>počet intervalov</source>
        <translation>number of intervals</translation>
    </message>
    <message>
        <source>merania po zastavení</source>
        <translation>readings after Stop</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čiarkovane presný pohyb</source>
        <extracomment>The title line over a saved graph: %1 is the graph&apos;s tab name, then the run&apos;s values.</extracomment>
        <translation>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; dashed: exact motion</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</source>
        <translation>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</translation>
    </message>
    <message>
        <source>Δt z priamky [s]</source>
        <extracomment>The copied figures: the slope of the line through the readings&apos; times</extracomment>
        <translation>Δt from the line [s]</translation>
    </message>
    <message>
        <source>u(Δt) z priamky [s]</source>
        <translation>u(Δt) from the line [s]</translation>
    </message>
    <message>
        <source>σ merania [s]</source>
        <translation>σ of a reading [s]</translation>
    </message>
    <message>
        <source>Z priamky t = t₀ + k·Δt:  Δt = %1 ± %2 s, σ merania %3 s</source>
        <extracomment>The slope of the least-squares line through each reading&apos;s time against its number, its uncertainty, and the scatter of one reading about the line</extracomment>
        <translation>From the line t = t₀ + k·Δt:  Δt = %1 ± %2 s, σ of a reading %3 s</translation>
    </message>
    <message>
        <source>σ pod rozlíšením hodín: ± počíta s 10 ms/√12 = %1 s.</source>
        <extracomment>%1: the floor the clock&apos;s 10 ms ticks set on the scatter of one reading</extracomment>
        <translation>σ below the clock&apos;s resolution: ± uses 10 ms/√12 = %1 s.</translation>
    </message>
    <message>
        <source>Neistotou periódy je ± z priamky; s/√n je väčšia, lebo susedné intervaly zdieľajú meranie, ktorého chyba sa v ich priemere ruší.</source>
        <translation>The period&apos;s uncertainty is the ± from the line; s/√n is larger because neighbouring intervals share a reading whose error cancels in their mean.</translation>
    </message>
    <message>
        <source>Neistotou periódy je ± z priamky, nie s/√n.</source>
        <translation>The period&apos;s uncertainty is the ± from the line, not s/√n.</translation>
    </message>
    <message>
        <source>Dĺžka  L = %1 cm</source>
        <translation>Length  L = %1 cm</translation>
    </message>
    <message>
        <source>Beh pokračoval v kyve od zastavenia predchádzajúceho behu.</source>
        <extracomment>The run was started without new initial values: the pendulum went on swinging from where it stood when the run before stopped.</extracomment>
        <translation>The run went on with the swing from where the previous run stopped.</translation>
    </message>
    <message>
        <source>Uhol pri štarte  θ = %1°</source>
        <translation>Angle at Start  θ = %1°</translation>
    </message>
    <message>
        <source>Uhlová rýchlosť pri štarte  ω = %1 rad/s</source>
        <translation>Angular velocity at Start  ω = %1 rad/s</translation>
    </message>
    <message>
        <source>Zmena hodnôt v čase %1 s:  L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</source>
        <extracomment>%1: the run&apos;s clock in s when the initial values were applied while the run went on (the swing started over from them); %2 to %4: the new values</extracomment>
        <translation>Values changed at %1 s:  L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</translation>
    </message>
    <message>
        <source>Výsledky sú z kyvu od poslednej zmeny hodnôt.</source>
        <translation>The results are of the swing since the last change of values.</translation>
    </message>
    <message>
        <source>Meraní pred poslednou zmenou hodnôt: %1 (nezapočítané)</source>
        <translation>Readings before the last change of values: %1 (not counted)</translation>
    </message>
    <message>
        <source>θ pri štarte [°]</source>
        <translation>θ at Start [°]</translation>
    </message>
    <message>
        <source>ω pri štarte [rad/s]</source>
        <translation>ω at Start [rad/s]</translation>
    </message>
    <message>
        <source>merania pred zmenou hodnôt</source>
        <translation>readings before the change of values</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte; čiarkovane presný pohyb</source>
        <extracomment>The title line over a saved graph: %1 is the graph&apos;s tab name, then the run&apos;s length and its state at Start, as it went on from the swing before.</extracomment>
        <translation>%1 — L = %2 cm, swing gone on: θ = %3°, ω = %4 rad/s at Start; dashed: the exact motion</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte</source>
        <translation>%1 — L = %2 cm, swing gone on: θ = %3°, ω = %4 rad/s at Start</translation>
    </message>
    <message>
        <source>Strata energie za otáčku — (ešte neprebehla celá otáčka), od nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the share lost since the values were set, or a dash before it is known.</extracomment>
        <translation>Energy loss per revolution: — (no whole revolution yet), %1 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</translation>
    </message>
    <message>
        <source>Strata energie za periódu — (ešte neprebehla celá perióda), od nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <translation>Energy loss per period: — (no whole period yet), %1 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Energy loss per revolution: %1 % (mean over %n revolution), %2 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</numerusform>
            <numerusform>Energy loss per revolution: %1 % (mean over %n revolutions), %2 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Energy loss per period: %1 % (mean over %n period), %2 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</numerusform>
            <numerusform>Energy loss per period: %1 % (mean over %n periods), %2 % in total since the values were set; the exact motion loses nothing, the loss is the step-by-step computation&apos;s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú polovicu otáčky)</source>
        <extracomment>The mean interval over the period, and what it suggests the user timed.</extracomment>
        <translation>Ratio  Δt̄ / T = %1  (timing every half revolution)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú polovicu periódy)</source>
        <translation>Ratio  Δt̄ / T = %1  (timing every half period)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú otáčku)</source>
        <translation>Ratio  Δt̄ / T = %1  (timing every revolution)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každý celý kmit)</source>
        <translation>Ratio  Δt̄ / T = %1  (timing every whole swing)</translation>
    </message>
</context>
<context>
    <name>SeriesCommands</name>
    <message>
        <source>pridanie behu %1</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the run&apos;s row</extracomment>
        <translation>adding run %1</translation>
    </message>
    <message>
        <source>pridanie skutočného merania (beh %1)</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the run&apos;s row</extracomment>
        <translation>adding a real measurement (run %1)</translation>
    </message>
    <message numerus="yes">
        <source>pridanie behov zo súborov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs came from the files</extracomment>
        <translation>
            <numerusform>adding %n run from files</numerusform>
            <numerusform>adding %n runs from files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odstránenie behov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>deletion of %n run</numerusform>
            <numerusform>deletion of %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>zmena p v riadku %1</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row whose p was chosen</extracomment>
        <translation>change of p in row %1</translation>
    </message>
    <message>
        <source>zaradenie riadku %1 do výpočtu</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row ticked in the column &quot;vo výpočte&quot;</extracomment>
        <translation>counting row %1 in the calculation</translation>
    </message>
    <message>
        <source>vyradenie riadku %1 z výpočtu</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row unticked in the column &quot;vo výpočte&quot;</extracomment>
        <translation>leaving row %1 out of the calculation</translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <source>prázdny riadok uprostred súboru</source>
        <translation>empty line in the middle of the file</translation>
    </message>
    <message>
        <source>znak CR bez LF za ním; riadky majú končiť CRLF alebo LF</source>
        <translation>a CR character without an LF after it; lines must end in CRLF or LF</translation>
    </message>
    <message>
        <source>úvodzovka vnútri poľa, ktoré nezačína úvodzovkou</source>
        <translation>a quotation mark inside a field that does not begin with one</translation>
    </message>
    <message>
        <source>úvodzovky otvorené na tomto riadku sa nikde nezatvárajú</source>
        <translation>quotation marks opened on this line are never closed</translation>
    </message>
    <message>
        <source>za zatváracou úvodzovkou musí byť oddeľovač alebo koniec riadka</source>
        <translation>a closing quotation mark must be followed by a separator or the end of the line</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je kladné celé číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not a positive integer</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je celé číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not an integer</translation>
    </message>
    <message>
        <source>pole %1 „%2“ je záporné</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is negative</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je z ponúkaných hodnôt ½, 1, 2, 3 … 50</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not one of the offered values ½, 1, 2, 3 … 50</translation>
    </message>
    <message>
        <source>pole %1 „%2“ má byť 1 alebo 0</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” must be 1 or 0</translation>
    </message>
    <message>
        <source>pole %1 je prázdne</source>
        <extracomment>%1: a column&apos;s name in the file</extracomment>
        <translation>field %1 is empty</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo (v tomto súbore je desatinná bodka)</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not a number (this file uses a decimal point)</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo (v tomto súbore je desatinná čiarka)</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not a number (this file uses a decimal comma)</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is not a number</translation>
    </message>
    <message>
        <source>pole %1 „%2“ je mimo rozsahu</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>field %1 “%2” is out of range</translation>
    </message>
    <message>
        <source>čas merania ide späť (%1 s po %2 s)</source>
        <extracomment>%1: the time on this line, %2: the time on the line before, both as the file has them</extracomment>
        <translation>the reading&apos;s time goes back (%1 s after %2 s)</translation>
    </message>
    <message>
        <source>beh %1 má viac ako %2 meraní</source>
        <extracomment>%1: the run&apos;s number, %2: the largest number of readings a run may have (100 000)</extracomment>
        <translation>run %1 has more than %2 readings</translation>
    </message>
    <message>
        <source>súbor má viac ako %1 meraní</source>
        <extracomment>%1: the largest number of readings a run may have (100 000)</extracomment>
        <translation>the file has more than %1 readings</translation>
    </message>
    <message>
        <source>súbor nemá žiadne meranie</source>
        <translation>the file has no readings</translation>
    </message>
    <message>
        <source>číslo behu ide späť (%1 po %2)</source>
        <extracomment>%1: the run&apos;s number on this line, %2: the one on the line before</extracomment>
        <translation>the run number goes back (%1 after %2)</translation>
    </message>
    <message>
        <source>súbor má viac ako %1 behov</source>
        <extracomment>%1: the largest number of runs a series may have (1 000)</extracomment>
        <translation>the file has more than %1 runs</translation>
    </message>
    <message>
        <source>dĺžka %1 cm nie je v rozsahu %2 až %3 cm</source>
        <extracomment>%1: the length in the file, %2 and %3: the shortest and the longest a real pendulum may be</extracomment>
        <translation>the length %1 cm is not in the range %2 to %3 cm</translation>
    </message>
    <message>
        <source>dĺžka sa v behu mení (predtým %1 cm, teraz %2 cm)</source>
        <translation>the length changes within the run (before %1 cm, now %2 cm)</translation>
    </message>
    <message>
        <source>uhol sa v behu mení (predtým %1°, teraz %2°)</source>
        <translation>the angle changes within the run (before %1°, now %2°)</translation>
    </message>
    <message>
        <source>rýchlosť sa v behu mení (predtým %1 cm/s, teraz %2 cm/s)</source>
        <translation>the speed changes within the run (before %1 cm/s, now %2 cm/s)</translation>
    </message>
    <message>
        <source>počet periód na interval sa v behu mení (predtým %1, teraz %2)</source>
        <translation>the number of periods per interval changes within the run (before %1, now %2)</translation>
    </message>
    <message>
        <source>príznak in_fit sa v behu mení (predtým %1, teraz %2)</source>
        <translation>the in_fit flag changes within the run (before %1, now %2)</translation>
    </message>
    <message>
        <source>beh %1 má len jedno meranie; do série treba aspoň dve</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>run %1 has only one reading; a series needs at least two</translation>
    </message>
    <message>
        <source>súbor má len jedno meranie; do série treba aspoň dve</source>
        <translation>the file has only one reading; a series needs at least two</translation>
    </message>
    <message>
        <source>text nie je v kódovaní UTF-8</source>
        <translation>the text is not in UTF-8 encoding</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>prvý riadok nie je hlavičkou súboru série (%1) ani súboru meraní jedného behu (%2)</source>
        <extracomment>%1 and %2: the first columns of the two kinds of file, as they stand in the file</extracomment>
        <translation>the first line is the header neither of a series file (%1) nor of a file of one run&apos;s readings (%2)</translation>
    </message>
    <message>
        <source>počet polí je %1, má byť %2</source>
        <extracomment>%1: the fields on this line, %2: the fields a line must have</extracomment>
        <translation>the line has %1 fields, it should have %2</translation>
    </message>
    <message>
        <source>Riadok %1: %2.</source>
        <extracomment>%1: the line&apos;s number, %2: why the file is refused (lower case, no full stop)</extracomment>
        <translation>Line %1: %2.</translation>
    </message>
    <message>
        <source>oneskorenie alebo rozptyl ruky sa v behu mení</source>
        <translation>the hand&apos;s lag or scatter changes within the run</translation>
    </message>
    <message>
        <source>pole %1 „%2“ má byť pri behu druhu %3 prázdne</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it, %3: the run&apos;s kind as the file has it (model or real)</extracomment>
        <translation>field %1 “%2” must be empty in a run of kind %3</translation>
    </message>
    <message>
        <source>medzičas %1 s nie je neskôr ako %2 s</source>
        <extracomment>%1: the time on this line, %2: the time on the line before, both as the file has them</extracomment>
        <translation>the lap time %1 s is not later than %2 s</translation>
    </message>
    <message>
        <source>beh %1 má viac ako %2 časov</source>
        <extracomment>%1: the run&apos;s number, %2: the most times a real pendulum&apos;s run may have (1 000)</extracomment>
        <translation>run %1 has more than %2 times</translation>
    </message>
    <message>
        <source>čas %1 periód je nulový</source>
        <translation>a time of %1 periods is zero</translation>
    </message>
    <message>
        <source>údaje skutočného kyvadla sa v behu menia</source>
        <translation>the real pendulum’s values change within the run</translation>
    </message>
    <message>
        <source>neistota dĺžky %1 cm je väčšia ako dĺžka %2 cm</source>
        <extracomment>%1: the length&apos;s uncertainty, %2: the length, both in cm as the file has them</extracomment>
        <translation>the length’s uncertainty %1 cm is greater than the length %2 cm</translation>
    </message>
    <message>
        <source>amplitúda %1° nie je v rozsahu 0 až 90°</source>
        <extracomment>%1: the amplitude in the file, in degrees</extracomment>
        <translation>the amplitude %1° is not between 0 and 90°</translation>
    </message>
    <message>
        <source>počet periód %1 nie je v rozsahu 1 až %2</source>
        <extracomment>%1: the number of periods one time spans, as the file has it, %2: the most it may be (1 000)</extracomment>
        <translation>the number of periods %1 is not between 1 and %2</translation>
    </message>
    <message>
        <source>skupina „%1“ je dlhšia ako %2 znakov alebo má riadiace znaky</source>
        <extracomment>%1: the group&apos;s name as the file has it, %2: the most characters it may have</extracomment>
        <translation>the group “%1” is longer than %2 characters or has control characters</translation>
    </message>
    <message>
        <source>pole kind „%1“ má byť model alebo real</source>
        <extracomment>%1: the field as the file has it; model and real are the words the file must hold</extracomment>
        <translation>field kind “%1” must be model or real</translation>
    </message>
    <message>
        <source>skupina „%1“ sa začína znakom, ktorý tabuľkový procesor číta ako vzorec</source>
        <extracomment>%1: the group&apos;s name as the file has it</extracomment>
        <translation>the group “%1” begins with a character a spreadsheet reads as a formula</translation>
    </message>
    <message>
        <source>prvý medzičas behu nemôže byť vynechaný</source>
        <translation>the first lap reading of a run cannot be left out</translation>
    </message>
    <message>
        <source>stav pri štarte sa v behu mení</source>
        <translation>the state at Start changes within the run</translation>
    </message>
    <message>
        <source>beh %1 vynecháva všetky svoje časy</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>run %1 leaves out all its times</translation>
    </message>
</context>
<context>
    <name>SeriesGraph</name>
    <message>
        <source>Graf závislosti T² od L</source>
        <translation>Graph of T² against L</translation>
    </message>
    <message>
        <source>Graf T/T₀ proti amplitúde</source>
        <translation>Graph of T/T₀ against amplitude</translation>
    </message>
</context>
<context>
    <name>SeriesLegend</name>
    <message>
        <source>behy: T² ± u(T²)</source>
        <translation>runs: T² ± u(T²)</translation>
    </message>
    <message>
        <source>priamka T² = b·L cez počiatok</source>
        <translation>line T² = b·L through the origin</translation>
    </message>
    <message>
        <source>behy: T/T₀ ± u</source>
        <translation>runs: T/T₀ ± u</translation>
    </message>
    <message>
        <source>presná T/T₀</source>
        <translation>exact T/T₀</translation>
    </message>
    <message>
        <source>skutočné kyvadlo: T² ± u(T²)</source>
        <translation>real pendulum: T² ± u(T²)</translation>
    </message>
    <message>
        <source>skutočné kyvadlo: T/T₀ ± u</source>
        <translation>real pendulum: T/T₀ ± u</translation>
    </message>
</context>
<context>
    <name>SeriesReport</name>
    <message>
        <source>cez horný bod</source>
        <extracomment>Stands in a table cell instead of a number: the pendulum goes round</extracomment>
        <translation>over the top</translation>
    </message>
    <message>
        <source>na separatrici</source>
        <extracomment>Stands in a table cell instead of a number: it just reaches the top</extracomment>
        <translation>on the separatrix</translation>
    </message>
    <message>
        <source>v pokoji</source>
        <extracomment>Stands in a table cell instead of a number: the pendulum does not swing</extracomment>
        <translation>at rest</translation>
    </message>
    <message>
        <source>beh</source>
        <extracomment>The table&apos;s column of the runs&apos; numbers</extracomment>
        <translation>run</translation>
    </message>
    <message>
        <source>odchýlka [%]</source>
        <extracomment>The table&apos;s column of T&apos;s deviation from T(θₘ), in per cent</extracomment>
        <translation>deviation [%]</translation>
    </message>
    <message>
        <source>vo výpočte</source>
        <extracomment>The table&apos;s column of check boxes: the run takes part in the fits</extracomment>
        <translation>counted</translation>
    </message>
    <message>
        <source>áno</source>
        <extracomment>The copied table&apos;s word for a run in the fits</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <extracomment>The copied table&apos;s word for a run left out of the fits</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>Kyvadlo prechádza cez horný bod a točí sa dokola: nemá periódu kmitu, preto sa do výpočtu nepočíta.</source>
        <translation>The pendulum passes over the top and goes round: it has no period of swinging, so it is left out of the calculation.</translation>
    </message>
    <message>
        <source>Kyvadlo práve vystúpi do horného bodu: perióda je nekonečná, preto sa do výpočtu nepočíta.</source>
        <translation>The pendulum just reaches the top: the period is infinite, so it is left out of the calculation.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nekmitá, preto sa do výpočtu nepočíta.</source>
        <translation>The pendulum hangs at rest: it does not swing, so it is left out of the calculation.</translation>
    </message>
    <message>
        <source>Plná čiara: presná perióda T/T₀ = 1/AGM(1, cos(θₘ/2)); prerušovaná: 1 + θₘ²/16 (θₘ v radiánoch).</source>
        <translation>Solid line: exact period T/T₀ = 1/AGM(1, cos(θₘ/2)); dashed: 1 + θₘ²/16 (θₘ in radians).</translation>
    </message>
    <message>
        <source>Žiadny beh vo výpočte ešte nekmitá s nameranou periódou.</source>
        <translation>No counted run swings with a measured period yet.</translation>
    </message>
    <message>
        <source>Beh %1: θₘ = %2°, T/T₀ = %3, od krivky %4 u</source>
        <extracomment>%1: the run&apos;s number, %4: the point&apos;s distance from the curve in multiples of its uncertainty u</extracomment>
        <translation>Run %1: θₘ = %2°, T/T₀ = %3, %4 u from the curve</translation>
    </message>
    <message>
        <source>Beh %1: θₘ = %2°, T/T₀ = %3</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>Run %1: θₘ = %2°, T/T₀ = %3</translation>
    </message>
    <message>
        <source>Na priamku treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo výpočte: zatiaľ nie je žiadny.</source>
        <translation>The line needs at least two counted runs of different lengths that swing: there are none yet.</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia viac (w = 1/u(T²)²):</source>
        <translation>Line T² = b·L through the origin drawn through the points, the more precise runs weighing more (w = 1/u(T²)²):</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou (niektorý beh má menej ako dva intervaly, teda bez u(T)):</source>
        <translation>Line T² = b·L through the origin drawn through the points, all runs weighing the same (a run has fewer than two intervals, so no u(T)):</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou (niektorý beh má všetky intervaly rovnaké, u(T) = 0):</source>
        <translation>Line T² = b·L through the origin drawn through the points, all runs weighing the same (a run has all its intervals equal, u(T) = 0):</translation>
    </message>
    <message>
        <source>Odchýlka od 9.80665 m/s²: %1 % = %2 u(g)</source>
        <extracomment>%1: in per cent, %2: in multiples of g&apos;s uncertainty u(g)</extracomment>
        <translation>Deviation from 9.80665 m/s²: %1 % = %2 u(g)</translation>
    </message>
    <message>
        <source>Odchýlka od 9.80665 m/s²: %1 %</source>
        <extracomment>%1: in per cent</extracomment>
        <translation>Deviation from 9.80665 m/s²: %1 %</translation>
    </message>
    <message>
        <source>u(b) z neistôt behov; zhoda s priamkou χ²/ν = %1 (priemerný štvorec odchýlky bodu od priamky meranej jeho neistotou; okolo 1: neistoty vysvetľujú rozptyl bodov)</source>
        <translation>u(b) from the runs&apos; uncertainties; agreement with the line χ²/ν = %1 (the mean square of a point&apos;s distance from the line measured in its uncertainty; near 1: the uncertainties explain the scatter)</translation>
    </message>
    <message>
        <source>u(b) z neistôt behov.</source>
        <translation>u(b) from the runs&apos; uncertainties.</translation>
    </message>
    <message numerus="yes">
        <source>u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).</source>
        <extracomment>%n: the degrees of freedom, the number of points less one</extracomment>
        <translation>
            <numerusform>u(b) from the scatter of the points about the line (%n degree of freedom).</numerusform>
            <numerusform>u(b) from the scatter of the points about the line (%n degrees of freedom).</numerusform>
        </translation>
    </message>
    <message>
        <source>S korekciou na amplitúdu (T delené T(θₘ)/T₀): g = %1, odchýlka %2 %</source>
        <extracomment>%1: g with its uncertainty and unit, %2: its deviation in per cent</extracomment>
        <translation>Corrected for amplitude (T divided by T(θₘ)/T₀): g = %1, deviation %2 %</translation>
    </message>
    <message>
        <source>Vplyv amplitúdy na g: %1 %.</source>
        <extracomment>%1: in per cent</extracomment>
        <translation>Effect of the amplitude on g: %1 %.</translation>
    </message>
    <message>
        <source>fit</source>
        <extracomment>The copied results: the fit&apos;s row and whether it is weighted
----------
The copied results: g from one length, g = 4π²L/T², with no line</extracomment>
        <translation>fit</translation>
    </message>
    <message>
        <source>vážený</source>
        <translation>weighted</translation>
    </message>
    <message>
        <source>nevážený</source>
        <translation>unweighted</translation>
    </message>
    <message>
        <source>odchýlka g [%]</source>
        <translation>deviation of g [%]</translation>
    </message>
    <message>
        <source>b s absolútnym členom [s²/m]</source>
        <translation>b with intercept [s²/m]</translation>
    </message>
    <message>
        <source>u(b) s absolútnym členom [s²/m]</source>
        <translation>u(b) with intercept [s²/m]</translation>
    </message>
    <message>
        <source>g s korekciou na amplitúdu [m/s²]</source>
        <translation>g corrected for amplitude [m/s²]</translation>
    </message>
    <message>
        <source>u(g) s korekciou [m/s²]</source>
        <translation>u(g) corrected [m/s²]</translation>
    </message>
    <message>
        <source>vplyv amplitúdy na g [%]</source>
        <translation>effect of amplitude on g [%]</translation>
    </message>
    <message>
        <source>presná T/T₀</source>
        <extracomment>The copied results: the column of the exact period ratio</extracomment>
        <translation>exact T/T₀</translation>
    </message>
    <message>
        <source>odchýlka [u]</source>
        <extracomment>The copied results: the column of the deviation from the exact ratio in multiples of its uncertainty u</extracomment>
        <translation>deviation [u]</translation>
    </message>
    <message>
        <source>T = %1 s sa od T(θₘ) = %2 s líši o %3 %, viac ako %4 %: kyvadlo s touto dĺžkou a amplitúdou tak nekmitá. Chýba asi meranie alebo je zlé p.</source>
        <extracomment>%1: the run&apos;s period T in s, %2: the period T(θₘ) its pendulum has, %3: how far T is from it in per cent (signed), %4: the limit in per cent</extracomment>
        <translation>T = %1 s differs from T(θₘ) = %2 s by %3 %, more than %4 %: a pendulum of this length and amplitude does not swing so. A reading is probably missing, or p is wrong.</translation>
    </message>
    <message>
        <source>Medzi dvoma meraniami je %1 dňa, dlhšie, ako hodiny behu vôbec namerajú (%2 dňa): súbor bol asi upravený.</source>
        <extracomment>%1: the longest time between two readings in days, %2: the most the run&apos;s clock can count between two readings, in days</extracomment>
        <translation>Two readings are %1 days apart, longer than the run&apos;s clock can count at all (%2 days): the file has probably been edited.</translation>
    </message>
    <message>
        <source>Priemerný interval medzi susednými meraniami.</source>
        <translation>The mean interval between neighbouring readings.</translation>
    </message>
    <message>
        <source>Perióda: sklon priamky preloženej časmi meraní podľa ich poradia (t = t₀ + k·Δt), delený p.</source>
        <translation>The period: the slope of the line fitted to the reading times by their order (t = t₀ + k·Δt), divided by p.</translation>
    </message>
    <message>
        <source>Neistota periódy zo sklonu priamky. Rozptyl jedného merania je spoločný pre všetky behy vo výpočte (jedna ruka), nikdy nie menší ako 10 ms/√12, ktoré dovolia hodiny.</source>
        <translation>The uncertainty of the period from the slope of the line. The scatter of one reading is shared by all runs in the calculation (one hand), never below the 10 ms/√12 the clock allows.</translation>
    </message>
    <message>
        <source>χ²/ν je oveľa menšie ako 1: body ležia bližšie pri priamke, ako ich neistoty hovoria, neistoty sú asi nadhodnotené.</source>
        <translation>χ²/ν is far below 1: the points lie closer to the line than their uncertainties say; the uncertainties are probably overstated.</translation>
    </message>
    <message>
        <source>χ²/ν je oveľa väčšie ako 1: body sa od priamky odchyľujú viac, ako ich neistoty vysvetlia; niektorý beh má chybu, ktorú u(T) nezachytí (dĺžka, zlé p, vynechané meranie).</source>
        <translation>χ²/ν is far above 1: the points stray from the line more than their uncertainties explain; a run has an error u(T) does not capture (the length, a wrong p, a missed reading).</translation>
    </message>
    <message numerus="yes">
        <source>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n behov) dáva u(g) = %2 m/s².</source>
        <extracomment>%n: the runs the scatter is pooled over, %1: the scatter of one reading in s, %2: the uncertainty of g it gives, in m/s²</extracomment>
        <translation>
            <numerusform>The hand&apos;s scatter of one reading, σ = %1 s (from the readings&apos; deviations from the line, pooled over %n run), gives u(g) = %2 m/s².</numerusform>
            <numerusform>The hand&apos;s scatter of one reading, σ = %1 s (from the readings&apos; deviations from the line, pooled over %n runs), gives u(g) = %2 m/s².</numerusform>
        </translation>
    </message>
    <message>
        <source>oneskorenie [s]</source>
        <extracomment>The table&apos;s column of the hand&apos;s mean lag behind the bob&apos;s real moments</extracomment>
        <translation>lag [s]</translation>
    </message>
    <message>
        <source>rozptyl [s]</source>
        <extracomment>The table&apos;s column of the scatter of the hand&apos;s lag</extracomment>
        <translation>scatter [s]</translation>
    </message>
    <message>
        <source>O koľko priemerne stlačenia Meraj prišli po okamihoch, keď kyvadlo naozaj prešlo (záporné: pred nimi): sústavná chyba ruky, v intervaloch sa ruší.</source>
        <translation>How long on average the presses of Meraj came after the moments the bob really passed (negative: before them): the hand&apos;s systematic error, which cancels in the intervals.</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka stlačení od ich okamihov: náhodná chyba ruky, z ktorej je u(T).</source>
        <translation>The standard deviation of the presses from their moments: the hand&apos;s random error, which u(T) is made of.</translation>
    </message>
    <message>
        <source>Oneskorenie a rozptyl ruky má len beh nameraný v Torvele: z jeho záznamu pohybu sa vie, kedy kyvadlo naozaj prešlo, a súbor série ich potom uchová. Nemá ich beh zo súboru jedného behu ani zo staršieho súboru, beh s menej ako tromi meraniami a beh, ktorého merania sa nedržia prechodov ani bodov obratu.</source>
        <translation>Only a run measured in Torvela has the hand&apos;s lag and scatter: its record of the motion tells when the bob really passed, and a series file then keeps them. A run from a one-run file or an older file has none, nor has a run with fewer than three readings or one whose readings keep to neither the passes nor the turning points.</translation>
    </message>
    <message>
        <source>σ merania ruky [s]</source>
        <extracomment>The copied results: the hand&apos;s scatter of one reading, pooled over the runs</extracomment>
        <translation>σ of a reading by hand [s]</translation>
    </message>
    <message>
        <source>druh</source>
        <extracomment>The table&apos;s column that says whether a run is the model&apos;s or a real pendulum&apos;s</extracomment>
        <translation>kind</translation>
    </message>
    <message>
        <source>Neistota dĺžky skutočného kyvadla, ako ju odčítal meter. Dĺžka modelu je presná.</source>
        <translation>The uncertainty of a real pendulum’s length, as far as the tape measure reads. The model’s length is exact.</translation>
    </message>
    <message>
        <source>Beh modelu v Torvele, alebo skutočné kyvadlo merané stopkami (a skupina, ktorá ho merala).</source>
        <translation>A run of the model in Torvela, or a real pendulum timed with a stopwatch (and the group that measured it).</translation>
    </message>
    <message>
        <source>N = %1</source>
        <extracomment>A real pendulum&apos;s p cell: each time spans N periods (%1)</extracomment>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>model</source>
        <extracomment>The kind of a run timed in the program&apos;s model</extracomment>
        <translation>model</translation>
    </message>
    <message>
        <source>skutočné</source>
        <extracomment>The kind of a run of a real pendulum timed with a stopwatch</extracomment>
        <translation>real</translation>
    </message>
    <message>
        <source>skutočné: %1</source>
        <extracomment>The kind of a run of a real pendulum, %1: the group that measured it</extracomment>
        <translation>real: %1</translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes</extracomment>
        <translation>
            <numerusform>The calculation takes %n real measurement (the hollow circle in the graph).</numerusform>
            <numerusform>The calculation takes %n real measurements (the hollow circles in the graph).</numerusform>
        </translation>
    </message>
    <message>
        <source>Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: časy %3 periód zo stopiek. T = priemer / N, u(T) zo smerodajnej odchýlky priemeru.</source>
        <extracomment>%1: the length with its uncertainty, %2: the estimated amplitude in degrees, %3: the periods one time spans (N)</extracomment>
        <translation>Real pendulum L = %1, estimated amplitude %2°: stopwatch times of %3 periods. T = mean / N, u(T) from the standard deviation of the mean.</translation>
    </message>
    <message>
        <source>Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: medzičasy stopiek. T a u(T) zo sklonu priamky medzičasov, ako pri behu modelu.</source>
        <extracomment>%1: the length with its uncertainty, %2: the estimated amplitude in degrees</extracomment>
        <translation>Real pendulum L = %1, estimated amplitude %2°: stopwatch lap times. T and u(T) from the slope of the line through the lap times, as for a run of the model.</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia viac; chyba nameranej dĺžky posúva bod nabok, čo priamka vidí ako chybu b·u(L) v T², preto w = 1/(u(T²)² + (b·u(L))²) a výpočet sa s novým b opakuje, kým sa b nemení:</source>
        <translation>The line T² = b·L through the origin fitted to the points, more precise runs weigh more; an error in the measured length moves a point sideways, which the line sees as an error of b·u(L) in T², so w = 1/(u(T²)² + (b·u(L))²) and the fit is repeated with the new b until b no longer changes:</translation>
    </message>
    <message>
        <source>g s absolútnym členom [m/s²]</source>
        <translation>g with intercept [m/s²]</translation>
    </message>
    <message>
        <source>u(g) s absolútnym členom [m/s²]</source>
        <translation>u(g) with intercept [m/s²]</translation>
    </message>
    <message>
        <source>jedna dĺžka, bez priamky</source>
        <translation>one length, no line</translation>
    </message>
    <message>
        <source>σ stopiek: %1, %2 [s]</source>
        <extracomment>The copied results: a real pendulum&apos;s scatter of one time, pooled over the runs of a group timed alike; %1: the group, %2: how (N periods or laps)</extracomment>
        <translation>stopwatch σ: %1, %2 [s]</translation>
    </message>
    <message>
        <source>medzičasy</source>
        <translation>lap times</translation>
    </message>
    <message>
        <source>Vo výpočte je jeden beh: g z jeho dĺžky a periódy, g = 4π²L/T², bez priamky.</source>
        <translation>One run is in the calculation: g from its length and period, g = 4π²L/T², without a line.</translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>The %n run in the calculation has one length: T is its mean weighted by 1/u(T)², g = 4π²L/T², without a line.</numerusform>
            <numerusform>All %n runs in the calculation have the same length: T is their mean weighted by 1/u(T)², g = 4π²L/T², without a line.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer s neistotou z ich rozptylu, g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>The %n run in the calculation has one length: T is its mean with the uncertainty from its scatter, g = 4π²L/T², without a line.</numerusform>
            <numerusform>All %n runs in the calculation have the same length: T is their mean with the uncertainty from their scatter, g = 4π²L/T², without a line.</numerusform>
        </translation>
    </message>
    <message>
        <source>L = %1, T = %2</source>
        <extracomment>%1: the length with its uncertainty, %2: the period with its uncertainty</extracomment>
        <translation>L = %1, T = %2</translation>
    </message>
    <message>
        <source>u(g) sa nedá určiť: beh nemá u(T).</source>
        <translation>u(g) cannot be found: the run has no u(T).</translation>
    </message>
    <message>
        <source>S absolútnym členom T² = a + b·L: a = %1, b = %2, g = 4π²/b = %3</source>
        <extracomment>%1: the intercept a, %2: the slope b, %3: g = 4π²/b of this fit, each with its uncertainty and unit</extracomment>
        <translation>With an intercept T² = a + b·L: a = %1, b = %2, g = 4π²/b = %3</translation>
    </message>
    <message>
        <source>Člen a je od 0 ďalej ako 2·u(a): to ukazuje na sústavnú chybu v meraní dĺžky (napríklad dĺžka meraná po okraj závažia, nie po jeho stred).</source>
        <translation>The term a lies further than 2·u(a) from 0: that points to a systematic error in measuring the length (for example, the length measured to the edge of the bob, not to its centre).</translation>
    </message>
    <message>
        <source>Člen a sa s 0 zhoduje v rámci 2·u(a): priamka cez počiatok stačí.</source>
        <translation>The term a agrees with 0 within 2·u(a): the line through the origin is enough.</translation>
    </message>
    <message>
        <source>bez skupiny</source>
        <translation>no group</translation>
    </message>
    <message>
        <source>skupina %1</source>
        <translation>group %1</translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</source>
        <extracomment>%1: the group, %2: the periods one time spans (N), %3: the scatter of one time in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Real pendulums (%1, times of %2 periods): the scatter of one time σ = %3 s, from the repeats of %n run (one hand, one stopwatch); the run has u(T) = σ/√n/N.</numerusform>
            <numerusform>Real pendulums (%1, times of %2 periods): the scatter of one time σ = %3 s, pooled over the repeats of %n runs (one hand, one stopwatch); each of them has u(T) = σ/√n/N.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.</source>
        <extracomment>%1: the group, %2: the scatter of one lap reading in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Real pendulums (%1, lap times): the scatter of one lap reading σ = %2 s, pooled over the deviations from the lines of %n run (one hand, one stopwatch); it has u(T) from the slope of its line with this σ.</numerusform>
            <numerusform>Real pendulums (%1, lap times): the scatter of one lap reading σ = %2 s, pooled over the deviations from the lines of %n runs (one hand, one stopwatch); each of them has u(T) from the slope of its line with this σ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vynechané medzičasy (nie sú v T): %1 s</source>
        <translation>Lap times left out (not in T): %1 s</translation>
    </message>
    <message>
        <source>Vynechané časy (nie sú v T): %1 s</source>
        <translation>Times left out (not in T): %1 s</translation>
    </message>
    <message>
        <source>Rozptyl jedného času σ = %1 s je spoločný pre behy tejto skupiny merané rovnako (jedna ruka, jedny stopky), nie len z vlastných časov behu.</source>
        <extracomment>%1: the scatter of one time in s, pooled over the runs of a group timed alike</extracomment>
        <translation>The scatter of one time σ = %1 s is shared by this group&apos;s runs timed alike (one hand, one stopwatch), not taken from the run&apos;s own times alone.</translation>
    </message>
    <message>
        <source>Preto sa pri otváraní súboru nezaradí do výpočtu; zaškrtni ho, len ak sú jeho časy naozaj správne.</source>
        <translation>So a file&apos;s run like this is left out of the calculation when opened; tick it only if its times are really right.</translation>
    </message>
    <message>
        <source>Či platí model, priamka T² = b·L cez počiatok, ukáže až druhá dĺžka: treba zmerať beh s inou dĺžkou kyvadla.</source>
        <translation>Whether the model holds, the line T² = b·L through the origin, only a second length will show: a run with another length of the pendulum is needed.</translation>
    </message>
    <message>
        <source>Beh %1, model, L = %2 cm: časy stlačení Meraj od prvého, t [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm</extracomment>
        <translation>Run %1, model, L = %2 cm: the times Measure was pressed, from the first, t [s]</translation>
    </message>
    <message>
        <source>Beh %1, skutočné kyvadlo, L = %2 cm: časy %3 periód zo stopiek [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm, %3: the periods one time spans (N)</extracomment>
        <translation>Run %1, real pendulum, L = %2 cm: stopwatch times of %3 periods [s]</translation>
    </message>
    <message>
        <source>Beh %1, skutočné kyvadlo, L = %2 cm: medzičasy stopiek [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm</extracomment>
        <translation>Run %1, real pendulum, L = %2 cm: the stopwatch&apos;s lap times [s]</translation>
    </message>
    <message>
        <source>(v zátvorkách čas, ktorý sme vynechali z výpočtu)</source>
        <translation>(in brackets, a time we left out of the calculation)</translation>
    </message>
    <message>
        <source>(v zátvorkách medzičas, ktorým končí interval, ktorý sme vynechali z výpočtu)</source>
        <translation>(in brackets, the lap time that ends an interval we left out of the calculation)</translation>
    </message>
    <message>
        <source>č.</source>
        <extracomment>The column of a times table&apos;s rows: which times of the run each row holds</extracomment>
        <translation>no.</translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes besides the model&apos;s</extracomment>
        <translation>
            <numerusform>The calculation takes the model’s runs (filled dots) together with %n real measurement (hollow circle); to calculate with one kind only, untick the other in the calculation.</numerusform>
            <numerusform>The calculation takes the model’s runs (filled dots) together with %n real measurements (hollow circles); to calculate with one kind only, untick the other in the calculation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>Séria meraní</source>
        <translation>Measurement Series</translation>
    </message>
    <message>
        <source>Behy série</source>
        <translation>Runs in the series</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>g z dĺžky kyvadla</source>
        <translation>g from the pendulum&apos;s length</translation>
    </message>
    <message>
        <source>Perióda a amplitúda</source>
        <translation>Period and amplitude</translation>
    </message>
    <message>
        <source>Otvoriť…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Uložiť sériu…</source>
        <translation>Save Series…</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Uložiť graf…</source>
        <translation>Save Graph…</translation>
    </message>
    <message>
        <source>Pridať behy zo súborov CSV (Ctrl+O)</source>
        <translation>Add runs from CSV files (Ctrl+O)</translation>
    </message>
    <message>
        <source>Celú sériu do jedného súboru CSV (Ctrl+S)</source>
        <translation>The whole series to one CSV file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Tabuľka a výsledky výpočtu do schránky (Ctrl+C)</source>
        <translation>Table and results to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Ú&amp;loha:</source>
        <translation>&amp;Task:</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Séria má neuložené zmeny. Uložiť ju?</source>
        <translation>The series has unsaved changes. Save it?</translation>
    </message>
    <message>
        <source>Nová, prázdna séria.</source>
        <translation>A new, empty series.</translation>
    </message>
    <message>
        <source>Otvoriť sériu alebo merania</source>
        <translation>Open a Series or Readings</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Všetky súbory (*)</source>
        <extracomment>File types of the open dialog: keep each pattern in parentheses and the ;; between</extracomment>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Uložiť sériu</source>
        <translation>Save Series</translation>
    </message>
    <message>
        <source>Séria uložená do %1.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Series saved to %1.</translation>
    </message>
    <message>
        <source>Pridané behy zo súborov: %1.</source>
        <translation>Runs added from the files: %1.</translation>
    </message>
    <message>
        <source>Uložiť graf ako PNG</source>
        <translation>Save Graph as PNG</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type of the save dialog: keep the pattern in parentheses</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabuľka a výsledky sú v schránke.</source>
        <translation>The table and results are on the clipboard.</translation>
    </message>
    <message numerus="yes">
        <source>Odstránené behy: %n (Ctrl+Z ich vráti).</source>
        <extracomment>%n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>%n run deleted (Ctrl+Z brings it back).</numerusform>
            <numerusform>%n runs deleted (Ctrl+Z brings them back).</numerusform>
        </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>seria.csv</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>series.csv</translation>
    </message>
    <message>
        <source>seria-g.png</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>series-g.png</translation>
    </message>
    <message>
        <source>seria-amplituda.png</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>series-amplitude.png</translation>
    </message>
    <message numerus="yes">
        <source>Preskočené behy, ktoré už v sérii sú: %n.</source>
        <extracomment>%n: how many runs of the opened files were left out, being in the series already</extracomment>
        <translation>
            <numerusform>%n run skipped: it is in the series already.</numerusform>
            <numerusform>%n runs skipped: they are in the series already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mimo výpočtu pre nepravdepodobné časy: %n (dôvod ukáže myš nad riadkom).</source>
        <extracomment>%n: how many runs of the opened files were left out of the calculation</extracomment>
        <translation>
            <numerusform>%n run left out of the calculation for implausible times (the mouse over its row says why).</numerusform>
            <numerusform>%n runs left out of the calculation for implausible times (the mouse over a row says why).</numerusform>
        </translation>
    </message>
    <message>
        <source>Protokol…</source>
        <translation>Lab report…</translation>
    </message>
    <message>
        <source>Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)</source>
        <translation>The lab report as ODT, PDF or on paper (Ctrl+P)</translation>
    </message>
    <message>
        <source>Úloha g z dĺžky &amp;kyvadla</source>
        <translation>Lesson &amp;g from the pendulum&apos;s length</translation>
    </message>
    <message>
        <source>Úloha perióda a &amp;amplitúda</source>
        <translation>Lesson period and &amp;amplitude</translation>
    </message>
    <message>
        <source>&amp;Graf</source>
        <translation>Grap&amp;h</translation>
    </message>
    <message>
        <source>protokol-seria</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>report-series</translation>
    </message>
    <message>
        <source>Pridať skutočné meranie…</source>
        <translation>Add a real measurement…</translation>
    </message>
    <message>
        <source>Časy skutočného kyvadla zo stopiek, vedľa modelu (Ctrl+M)</source>
        <translation>Stopwatch times of a real pendulum, beside the model (Ctrl+M)</translation>
    </message>
    <message>
        <source>Skutočné meranie je v sérii ako beh %1.</source>
        <extracomment>%1: the new run&apos;s number in the table</extracomment>
        <translation>The real measurement is in the series as run %1.</translation>
    </message>
    <message>
        <source>Meranie sa nepridalo: séria má už %1 behov.</source>
        <extracomment>%1: the most runs a series may hold</extracomment>
        <translation>The measurement was not added: the series has %1 runs already.</translation>
    </message>
    <message>
        <source>Záložná kópia neuložených behov sa nedá zapísať: %1 Keby program spadol, behy by sa stratili; ulož sériu na iné miesto.</source>
        <extracomment>%1: why the file could not be written, a sentence ending with a full stop</extracomment>
        <translation>The backup copy of the unsaved runs cannot be written: %1 If the program crashed, the runs would be lost; save the series somewhere else.</translation>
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
        <translation>Graph of the angle over time</translation>
    </message>
</context>
<context>
    <name>TimeSuspects</name>
    <message>
        <source>1. čas %1 s vyzerá ako dĺžka L, nie čas</source>
        <extracomment>%1: the time as read, in s; the first cell of a pasted row</extracomment>
        <translation>time 1, %1 s, looks like the length L, not a time</translation>
    </message>
    <message>
        <source>%1. čas %2 s je ďaleko od ostatných (priemer %3 s; Grubbsov test, 5 %)</source>
        <extracomment>%1: the time&apos;s place in the list, %2: the time in s, %3: the others&apos; mean in s</extracomment>
        <translation>time %1, %2 s, is far from the others (mean %3 s; Grubbs&apos; test, 5 %)</translation>
    </message>
    <message>
        <source>%1. interval %2 s je asi %3 × obvyklý %4 s: vynechané stlačenie?</source>
        <extracomment>%1: the interval&apos;s place (1 for the first), %2: its length in s, %3: how many usual intervals it spans (2, 3 …), %4: the usual interval in s</extracomment>
        <translation>interval %1, %2 s, is about %3 × the usual %4 s: a missed press?</translation>
    </message>
    <message>
        <source>%1. interval %2 s je kratší ako obvyklý %3 s: dvojité stlačenie?</source>
        <extracomment>%1: the interval&apos;s place (1 for the first), %2: its length in s, %3: the usual interval in s</extracomment>
        <translation>interval %1, %2 s, is shorter than the usual %3 s: a double press?</translation>
    </message>
</context>
<context>
    <name>TimingReport</name>
    <message>
        <source>Presnosť merania sa zobrazí od troch meraní počas kyvu.</source>
        <translation>Timing accuracy is shown from three readings taken during the swing.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: neprechádza dolnou polohou ani sa neobracia, a tak nie je čo merať.</source>
        <translation>The pendulum hangs at rest: it neither passes the bottom nor turns, so there is nothing to time.</translation>
    </message>
    <message>
        <source>Merania nesledujú prechody dolnou polohou ani body obratu: niektoré sú od najbližšieho z nich ďalej než štvrtinu času medzi nimi.</source>
        <translation>The readings follow neither the passes through the bottom nor the turning points: some lie further from the nearest of them than a quarter of the time between them.</translation>
    </message>
    <message>
        <source>prechody dolnou polohou</source>
        <translation>passes through the bottom</translation>
    </message>
    <message>
        <source>body obratu</source>
        <translation>turning points</translation>
    </message>
    <message>
        <source>Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých %1 s).</source>
        <extracomment>%1 is the time between two such moments in seconds.</extracomment>
        <translation>The readings match the pendulum&apos;s passes through the bottom (one every %1 s).</translation>
    </message>
    <message>
        <source>Merania zodpovedajú bodom obratu kyvadla (jeden každých %1 s).</source>
        <translation>The readings match the pendulum&apos;s turning points (one every %1 s).</translation>
    </message>
    <message>
        <source>Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté neskôr. Rozptyl sa neodčíta a práve z neho je neistota u(T).</source>
        <translation>The lag cancels in the period: every interval starts and ends late by the same. The scatter does not cancel, and it is what the uncertainty u(T) is made of.</translation>
    </message>
    <message>
        <source>oneskorenie ruky [s]</source>
        <translation>hand&apos;s lag [s]</translation>
    </message>
    <message>
        <source>podiel skorých meraní</source>
        <translation>share of early readings</translation>
    </message>
    <message>
        <source>merané okamihy</source>
        <translation>moments timed</translation>
    </message>
    <message>
        <source>Odchýlky meraní od priamky t = t₀ + k·Δt dávajú σ = %1 s na meranie: ten istý rozptyl ruky, zistený bez znalosti okamihov, keď kyvadlo naozaj prešlo.</source>
        <extracomment>%1: the scatter of one reading about the least-squares line, in s</extracomment>
        <translation>The readings&apos; deviations from the line t = t₀ + k·Δt give σ = %1 s a reading: the same scatter of the hand, found without knowing when the bob really passed.</translation>
    </message>
    <message>
        <source>Interval cez dvakrát viac periód (p = %2 namiesto %1) by pri rovnakom počte meraní znížil u(T) na polovicu.</source>
        <extracomment>%1 and %2: periods one interval spans, now and twice as many</extracomment>
        <translation>An interval over twice as many periods (p = %2 instead of %1) would halve u(T) with the same number of readings.</translation>
    </message>
    <message>
        <source>Oneskorenie rástlo o %1 na meranie, a tak sa v perióde neodčíta: každý interval je o toľko dlhší.</source>
        <extracomment>%1: how much the lag changed from one reading to the next, with its uncertainty and unit</extracomment>
        <translation>The lag grew by %1 per reading, so it does not cancel in the period: each interval is that much longer.</translation>
    </message>
    <message>
        <source>Oneskorenie klesalo o %1 na meranie, a tak sa v perióde neodčíta: každý interval je o toľko kratší.</source>
        <translation>The lag shrank by %1 per reading, so it does not cancel in the period: each interval is that much shorter.</translation>
    </message>
    <message>
        <source>T z meraní je preto o %1 (%2 %) dlhšia, než by bola pri stálom oneskorení.</source>
        <extracomment>%1: how much longer the period comes out, with its uncertainty and unit; %2 that as a percentage</extracomment>
        <translation>T from the readings is therefore %1 (%2 %) longer than it would be with a steady lag.</translation>
    </message>
    <message>
        <source>T z meraní je preto o %1 (%2 %) kratšia, než by bola pri stálom oneskorení.</source>
        <translation>T from the readings is therefore %1 (%2 %) shorter than it would be with a steady lag.</translation>
    </message>
    <message>
        <source>rozptyl ruky σ [s]</source>
        <translation>hand&apos;s scatter σ [s]</translation>
    </message>
    <message>
        <source>Ruka meria v priemere o %1 s neskôr (oneskorenie).</source>
        <translation>On average the hand times %1 s late (a lag).</translation>
    </message>
    <message>
        <source>Ruka meria v priemere o %1 s skôr (predstih).</source>
        <translation>On average the hand times %1 s early (a lead).</translation>
    </message>
    <message>
        <source>Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = %1 s; %2 % z nich prišlo skôr ako kyvadlo.</source>
        <extracomment>%1 is the standard deviation of the readings&apos; offsets in seconds, %2 a percentage.</extracomment>
        <translation>The readings scatter about it with a standard deviation σ = %1 s; %2 % of them came before the pendulum did.</translation>
    </message>
</context>
<context>
    <name>TypedQuantity</name>
    <message>
        <source>%1 „%2“ nie je číslo.</source>
        <extracomment>%1: the field&apos;s symbol (θₘ, N), %2: the text as typed</extracomment>
        <translation>%1 “%2” is not a number.</translation>
    </message>
    <message>
        <source>%1 musí byť od %2 do %3; %4 vyzerá ako metre — %5?</source>
        <extracomment>%1: the field&apos;s symbol (L), %2 and %3: its shortest and longest length, %4: the number as typed, %5: that number in metres, as a length in cm</extracomment>
        <translation>%1 must be from %2 to %3; %4 looks like metres — %5?</translation>
    </message>
    <message>
        <source>%1 musí byť od %2 do %3; zadané je %4.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L)), %2 and %3: its shortest and longest length, %4: the length as read from the text, in cm
----------
%1: the field&apos;s symbol (θₘ, N), %2 and %3: the least and the most it may be, %4: the number as typed</extracomment>
        <translation>%1 must be from %2 to %3; %4 is given.</translation>
    </message>
    <message>
        <source>%1 musí byť celé číslo, nie %2.</source>
        <extracomment>%1: the field&apos;s symbol (N), %2: the number as typed</extracomment>
        <translation>%1 must be a whole number, not %2.</translation>
    </message>
    <message>
        <source>%1 = 0: čas nuly periód nič nemeria; %1 musí byť od 1 do %2.</source>
        <extracomment>%1: the field&apos;s symbol (N): a count of periods, %2: the most it may be (1 000)</extracomment>
        <translation>%1 = 0: the time of no periods measures nothing; %1 must be from 1 to %2.</translation>
    </message>
    <message>
        <source>%1 „%2“ nie je číslo: zadaj číslo, prípadne s jednotkou mm, cm alebo m.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L)), %2: the text as typed</extracomment>
        <translation>%1 “%2” is not a number: enter a number, with the unit mm, cm or m if you like.</translation>
    </message>
    <message>
        <source>Zadaj %1.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L))</extracomment>
        <translation>Enter %1.</translation>
    </message>
</context>
<context>
    <name>TypedTimes</name>
    <message>
        <source>viac ako %1 časov</source>
        <extracomment>%1: the largest number of times a list may have (1 000)</extracomment>
        <translation>more than %1 times</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je číslo</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>time %1 “%2” is not a number</translation>
    </message>
    <message>
        <source>%1. čas „%2“ je mimo rozsahu</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>time %1 “%2” is out of range</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je kladný</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>time %1 “%2” is not above zero</translation>
    </message>
    <message>
        <source>%1. čas „%2“ je záporný</source>
        <extracomment>A stopwatch&apos;s lap time below zero. %1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>time %1 “%2” is negative</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je neskôr ako predchádzajúci „%3“</source>
        <extracomment>Stopwatch laps, each read later than the one before. %1: the time&apos;s place in the list (2, 3, 4 …), %2: the time as typed, %3: the time before it as typed</extracomment>
        <translation>time %1 “%2” is not later than the one before, “%3”</translation>
    </message>
    <message>
        <source>%1. čas „%2“ má desatinnú čiarku, ale %3. čas „%4“ bodku</source>
        <extracomment>%1: the place in the list (1, 2, 3 …) of the first time with a decimal mark, %2: that time as typed, %3 and %4: the same of the time with the other mark</extracomment>
        <translation>time %1 “%2” has a decimal comma, but time %3 “%4” a decimal point</translation>
    </message>
    <message>
        <source>%1. čas „%2“ má desatinnú bodku, ale %3. čas „%4“ čiarku</source>
        <extracomment>%1: the place in the list (1, 2, 3 …) of the first time with a decimal mark, %2: that time as typed, %3 and %4: the same of the time with the other mark</extracomment>
        <translation>time %1 “%2” has a decimal point, but time %3 “%4” a decimal comma</translation>
    </message>
    <message>
        <source>nie je zadaný žiadny čas</source>
        <translation>no time has been entered</translation>
    </message>
    <message>
        <source>stopky po kolách potrebujú aspoň dva časy</source>
        <translation>split times need at least two readings</translation>
    </message>
    <message>
        <source>čiarka je tu desatinná aj medzi časmi: oddeľte časy medzerou alebo bodkočiarkou</source>
        <translation>the comma is both the decimal mark and between the times here: separate the times with a space or a semicolon</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Súbor %1 sa nepodarilo otvoriť.
Systém hlási: %2</source>
        <extracomment>%1: the file&apos;s path, %2: the system&apos;s reason</extracomment>
        <translation>The file %1 could not be opened.
The system reports: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť ako séria meraní.
Súbor je príliš veľký.</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>The file %1 cannot be opened as a measurement series.
The file is too large.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť ako séria meraní.
%2</source>
        <extracomment>%1: the file&apos;s path, %2: why, a sentence of its own</extracomment>
        <translation>The file %1 cannot be opened as a measurement series.
%2</translation>
    </message>
    <message>
        <source>Séria by mala viac ako %1 behov: súbory sa nepridali.</source>
        <extracomment>%1: the largest number of runs a series may have (1000)</extracomment>
        <translation>The series would have more than %1 runs: the files were not added.</translation>
    </message>
</context>
</TS>
