<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk_SK">
<context>
    <name>AccuracyGraph</name>
    <message>
        <source>Presnosť merania</source>
        <translation>Přesnost měření</translation>
    </message>
</context>
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>odchýlka [s]</source>
        <extracomment>The accuracy graph&apos;s upward axis: each reading less the moment it was meant to catch.</extracomment>
        <translation>odchylka [s]</translation>
    </message>
    <message>
        <source>oneskorenie</source>
        <extracomment>The graph&apos;s legend: the mean offset of the readings, the hand&apos;s lag.</extracomment>
        <translation>zpoždění</translation>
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
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>EnergyGraph</name>
    <message>
        <source>Graf energie v čase</source>
        <translation>Graf energie v čase</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, nie je s čím porovnávať.</source>
        <translation>Kyvadlo visí v klidu: nemá energii, není s čím srovnávat.</translation>
    </message>
    <message>
        <source>celková  E / E₀</source>
        <extracomment>The graph&apos;s legend: the total energy as a share of its value at the start.</extracomment>
        <translation>celková  E / E₀</translation>
    </message>
    <message>
        <source>kinetická</source>
        <extracomment>The graph&apos;s legend: the kinetic energy&apos;s share.</extracomment>
        <translation>kinetická</translation>
    </message>
    <message>
        <source>potenciálna</source>
        <extracomment>The graph&apos;s legend: the potential energy&apos;s share.</extracomment>
        <translation>potenciální</translation>
    </message>
</context>
<context>
    <name>FieldRange</name>
    <message>
        <source>Od %1 do %2</source>
        <extracomment>A field&apos;s range, e.g. &quot;From −90 to 90°&quot;; %2 carries the unit.</extracomment>
        <translation>Od %1 do %2</translation>
    </message>
    <message>
        <source>Od %1 do %2, po %3</source>
        <extracomment>A field&apos;s range and step, e.g. &quot;From 10 to 130 cm, in steps of 10&quot;; %2 carries the unit.</extracomment>
        <translation>Od %1 do %2, po %3</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Zadaný názov patrí priečinku, nie súboru.</source>
        <translation>Zadaný název patří složce, ne souboru.</translation>
    </message>
    <message>
        <source>Priečinok %1 neexistuje.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>Na disku nie je dosť miesta.</source>
        <translation>Na disku není dost místa.</translation>
    </message>
    <message>
        <source>Do priečinka nie je povolené zapisovať.</source>
        <translation>Do složky není povoleno zapisovat.</translation>
    </message>
    <message>
        <source>Systém hlási: %1</source>
        <extracomment>%1 is the operating system&apos;s own words for the failure.</extracomment>
        <translation>Systém hlásí: %1</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť.
%2</source>
        <extracomment>%1 is the file&apos;s path; %2, on the line below, says why.</extracomment>
        <translation>Soubor %1 se nepodařilo uložit.
%2</translation>
    </message>
    <message>
        <source>CSV (čiarka, desatinná bodka) (*.csv)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation>CSV (čárka, desetinná tečka) (*.csv)</translation>
    </message>
    <message>
        <source>CSV pre tabuľkový procesor (bodkočiarka, desatinná čiarka) (*.csv)</source>
        <extracomment>A file type in the save dialog, for a spreadsheet set up for a language whose decimal mark is a comma; keep &quot;(*.csv)&quot; at the end as it is.</extracomment>
        <translation>CSV pro tabulkový procesor (středník, desetinná čárka) (*.csv)</translation>
    </message>
    <message>
        <source>Obrázok sa nepodarilo zakódovať do PNG.</source>
        <translation>Obrázek se nepodařilo zakódovat do PNG.</translation>
    </message>
    <message>
        <source>Do priečinka %1 sa nedá zapisovať.</source>
        <extracomment>%1: the folder where the copy of an unsaved series is kept</extracomment>
        <translation>Do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>Súbor by bol väčší, ako systém dovoľuje zapísať.</source>
        <translation>Soubor by byl větší, než systém dovoluje zapsat.</translation>
    </message>
</context>
<context>
    <name>Handbook</name>
    <message>
        <source>Pomocník</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Torvela – príručka</source>
        <translation>Torvela – příručka</translation>
    </message>
    <message>
        <source>Príručka</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Dopredu</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Hľadať (Ctrl+F)</source>
        <translation>Hledat (Ctrl+F)</translation>
    </message>
    <message>
        <source>Hľadať v príručke</source>
        <translation>Hledat v příručce</translation>
    </message>
    <message>
        <source>„%1“ sa v príručke nenachádza.</source>
        <extracomment>%1: the words looked for</extracomment>
        <translation>„%1“ v příručce není.</translation>
    </message>
</context>
<context>
    <name>HistoryActions</name>
    <message>
        <source>Späť:</source>
        <translation>Zpět:</translation>
    </message>
    <message>
        <source>Znova:</source>
        <translation>Znovu:</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Znova</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Vrátené späť: %1.</source>
        <extracomment>%1: what was undone, e.g. &quot;zmena p v riadku 3&quot;</extracomment>
        <translation>Vráceno zpět: %1.</translation>
    </message>
    <message>
        <source>Znova urobené: %1.</source>
        <extracomment>%1: what was done again, e.g. &quot;zmena p v riadku 3&quot;</extracomment>
        <translation>Znovu provedeno: %1.</translation>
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
    <name>LabProtocol</name>
    <message>
        <source>Graf %1: %2</source>
        <extracomment>A graph&apos;s caption above it: %1 its number in the protocol, %2 what it shows</extracomment>
        <translation>Graf %1: %2</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Trieda:</source>
        <translation>Třída:</translation>
    </message>
    <message>
        <source>Dátum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Spolupracovali:</source>
        <translation>Spolupracovali:</translation>
    </message>
    <message>
        <source>Pomôcky</source>
        <translation>Pomůcky</translation>
    </message>
    <message>
        <source>Simulované matematické kyvadlo programu Torvela: bodové závažie na nehmotnej tyči bez trenia, pohybová rovnica riešená po krokoch 10 ms. Čas meraný rukou tlačidlom Meraj na hodinách behu s krokom 10 ms.</source>
        <translation>Simulované matematické kyvadlo programu Torvela: bodové závaží na nehmotné tyči bez tření, pohybová rovnice řešená po krocích 10 ms. Čas měřený rukou tlačítkem Meraj na hodinách běhu s krokem 10 ms.</translation>
    </message>
    <message>
        <source>Diskusia</source>
        <translation>Diskuse</translation>
    </message>
    <message>
        <source>Určenie tiažového zrýchlenia matematickým kyvadlom</source>
        <translation>Určení tíhového zrychlení matematickým kyvadlem</translation>
    </message>
    <message>
        <source>Závislosť periódy matematického kyvadla od amplitúdy</source>
        <translation>Závislost periody matematického kyvadla na amplitudě</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Úkol</translation>
    </message>
    <message>
        <source>Zmerať periódu matematického kyvadla pri niekoľkých dĺžkach, z priamky T² = b·L určiť tiažové zrýchlenie g s jeho neistotou a porovnať ho s tabuľkovou hodnotou 9,80665 m/s².</source>
        <translation>Změřit periodu matematického kyvadla při několika délkách, z přímky T² = b·L určit tíhové zrychlení g s jeho nejistotou a porovnat je s tabulkovou hodnotou 9,80665 m/s².</translation>
    </message>
    <message>
        <source>Zmerať periódu matematického kyvadla pri rôznych amplitúdach a zistiť, do akej amplitúdy platí, že perióda od amplitúdy nezávisí.</source>
        <translation>Změřit periodu matematického kyvadla při různých amplitudách a zjistit, do jaké amplitudy platí, že perioda na amplitudě nezávisí.</translation>
    </message>
    <message>
        <source>Teória</source>
        <translation>Teorie</translation>
    </message>
    <message>
        <source>Perióda matematického kyvadla s dĺžkou L pri malých kmitoch je T₀ = 2π√(L/g).</source>
        <translation>Perioda matematického kyvadla délky L při malých kmitech je T₀ = 2π√(L/g).</translation>
    </message>
    <message>
        <source>Po umocnení T² = (4π²/g)·L: T² je priamo úmerné L, priamka T² = b·L má smernicu b = 4π²/g, a teda g = 4π²/b.</source>
        <translation>Po umocnění T² = (4π²/g)·L: T² je přímo úměrné L, přímka T² = b·L má směrnici b = 4π²/g, a tedy g = 4π²/b.</translation>
    </message>
    <message>
        <source>Neistota: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.</source>
        <translation>Nejistota: u(T²) = 2·T·u(T), u(g) = g·u(b)/b.</translation>
    </message>
    <message>
        <source>Postup</source>
        <translation>Postup</translation>
    </message>
    <message>
        <source>2. Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia najnižším bodom (alebo po každom celom kmite).</source>
        <translation>2. Stiskli jsme Start a tlačítko Meraj při každém průchodu závaží nejnižším bodem (nebo po každém celém kmitu).</translation>
    </message>
    <message>
        <source>Namerané hodnoty</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>Séria zatiaľ nemá žiadny beh.</source>
        <translation>Série zatím nemá žádný běh.</translation>
    </message>
    <message>
        <source>Oneskorenie a rozptyl ruky</source>
        <translation>Zpoždění a rozptyl ruky</translation>
    </message>
    <message>
        <source>Spracovanie: g z dĺžky kyvadla</source>
        <translation>Zpracování: g z délky kyvadla</translation>
    </message>
    <message>
        <source>Výpočet pre beh %1:</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>Výpočet pro běh %1:</translation>
    </message>
    <message>
        <source>g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (len z tohto behu)</source>
        <extracomment>A worked line: g from this one run alone</extracomment>
        <translation>g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (jen z tohoto běhu)</translation>
    </message>
    <message>
        <source>Všetky behy vo výpočte:</source>
        <translation>Všechny běhy ve výpočtu:</translation>
    </message>
    <message>
        <source>T² v závislosti od L</source>
        <translation>T² v závislosti na L</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>relatívna neistota %1 %</source>
        <extracomment>%1: the relative uncertainty of g in per cent</extracomment>
        <translation>relativní nejistota %1 %</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s², teda o %2 u(g): v rámci dvoch neistôt sa s ňou zhoduje.</source>
        <extracomment>%1: g minus 9.80665 in m/s², %2: the same in uncertainties u(g)</extracomment>
        <translation>Od tabulkové hodnoty 9,80665 m/s² se liší o %1 m/s², tedy o %2 u(g): v rámci dvou nejistot se s ní shoduje.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s², teda o %2 u(g): viac, ako neistota pripúšťa, s ňou sa nezhoduje.</source>
        <translation>Od tabulkové hodnoty 9,80665 m/s² se liší o %1 m/s², tedy o %2 u(g): víc, než nejistota připouští, s ní se neshoduje.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s² (%2 %); neistotu g sa určiť nepodarilo.</source>
        <extracomment>%1: g minus 9.80665 in m/s², %2: the same in per cent</extracomment>
        <translation>Od tabulkové hodnoty 9,80665 m/s² se liší o %1 m/s² (%2 %); nejistotu g se určit nepodařilo.</translation>
    </message>
    <message>
        <source>Tiažové zrýchlenie sa z tejto série určiť nedá.</source>
        <translation>Tíhové zrychlení se z této série určit nedá.</translation>
    </message>
    <message>
        <source>Spracovanie: perióda a amplitúda</source>
        <translation>Zpracování: perioda a amplituda</translation>
    </message>
    <message>
        <source>T/T₀ v závislosti od θₘ</source>
        <translation>T/T₀ v závislosti na θₘ</translation>
    </message>
    <message>
        <source>Závislosť periódy od amplitúdy sa z tejto série určiť nedá: žiadny beh vo výpočte nekmitá s nameranou periódou.</source>
        <translation>Závislost periody na amplitudě se z této série určit nedá: žádný běh ve výpočtu nekmitá s naměřenou periodou.</translation>
    </message>
    <message>
        <source>Pomer T/T₀ sme zmerali pri amplitúdach od %1° do %2°: čím väčšia amplitúda, tým dlhšia perióda, ako predpovedá presná krivka T(θₘ)/T₀.</source>
        <extracomment>%1, %2: the smallest and the largest amplitude in degrees</extracomment>
        <translation>Poměr T/T₀ jsme změřili při amplitudách od %1° do %2°: čím větší amplituda, tím delší perioda, jak předpovídá přesná křivka T(θₘ)/T₀.</translation>
    </message>
    <message>
        <source>Záver</source>
        <translation>Závěr</translation>
    </message>
    <message>
        <source>Meranie periódy matematického kyvadla</source>
        <translation>Měření periody matematického kyvadla</translation>
    </message>
    <message>
        <source>Zmerať periódu kyvadla a porovnať ju s teóriou.</source>
        <translation>Změřit periodu kyvadla a porovnat ji s teorií.</translation>
    </message>
    <message>
        <source>Pri amplitúde θₘ je perióda dlhšia: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ T₀·(1 + θₘ²/16), θₘ v radiánoch.</source>
        <translation>Při amplitudě θₘ je perioda delší: T(θₘ) = T₀ / AGM(1, cos(θₘ/2)) ≈ T₀·(1 + θₘ²/16), θₘ v radiánech.</translation>
    </message>
    <message>
        <source>Perióda z meraní: T = Δt/p, kde Δt je sklon priamky t = t₀ + k·Δt preloženej časmi meraní a p počet periód v jednom intervale.</source>
        <translation>Perioda z měření: T = Δt/p, kde Δt je směrnice přímky t = t₀ + k·Δt proložené časy měření a p počet period v jednom intervalu.</translation>
    </message>
    <message>
        <source>1. V okne Nastavenia sme nastavili dĺžku kyvadla, počiatočný uhol a rýchlosť.</source>
        <translation>1. V okně Nastavenia jsme nastavili délku kyvadla, počáteční úhel a rychlost.</translation>
    </message>
    <message>
        <source>3. Merania a ich spracovanie sme prevzali z okna výsledkov.</source>
        <translation>3. Měření a jejich zpracování jsme převzali z okna výsledků.</translation>
    </message>
    <message>
        <source>Beh nemá žiadne meranie.</source>
        <translation>Běh nemá žádné měření.</translation>
    </message>
    <message>
        <source>Merania označené „%1“ prišli po zastavení behu, keď hodiny stáli: do výpočtu sa nepočítajú.</source>
        <translation>Měření označená „%1“ přišla po zastavení běhu, když hodiny stály: do výpočtu se nepočítají.</translation>
    </message>
    <message>
        <source>Perióda z meraní a teória</source>
        <translation>Perioda z měření a teorie</translation>
    </message>
    <message>
        <source>p = %1, teda %2</source>
        <extracomment>%1: p as a number, %2: T with its uncertainty as &quot;T = (… ± …) s&quot;</extracomment>
        <translation>p = %1, tedy %2</translation>
    </message>
    <message>
        <source>oproti %1 = %2 s: %3 %, %4 u</source>
        <extracomment>%1: a period&apos;s name, %2: its length in s, %3: T&apos;s difference from it in per cent, %4: the same in T&apos;s uncertainties u</extracomment>
        <translation>oproti %1 = %2 s: %3 %, %4 u</translation>
    </message>
    <message>
        <source>oproti %1 = %2 s: %3 %</source>
        <translation>oproti %1 = %2 s: %3 %</translation>
    </message>
    <message>
        <source>perióde modelu</source>
        <extracomment>The model&apos;s own period, as the comparison names it</extracomment>
        <translation>periodě modelu</translation>
    </message>
    <message>
        <source>Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s líši o %3 %, v rámci dvoch neistôt: meranie teóriu potvrdzuje.</source>
        <extracomment>%1: the measured period as &quot;T = (… ± …) s&quot;, %2: the exact period in s, %3: the difference in per cent</extracomment>
        <translation>Naměřená perioda %1 se od přesné periody T(θₘ) = %2 s liší o %3 %, v rámci dvou nejistot: měření teorii potvrzuje.</translation>
    </message>
    <message>
        <source>Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s líši o %3 %, viac, ako neistota merania pripúšťa.</source>
        <translation>Naměřená perioda %1 se od přesné periody T(θₘ) = %2 s liší o %3 %, víc, než nejistota měření připouští.</translation>
    </message>
    <message>
        <source>Nameraný čas %1 nemá s čím porovnať periódu kmitu: kyvadlo nekmitá.</source>
        <translation>Naměřený čas %1 nemá s čím porovnat periodu kmitu: kyvadlo nekmitá.</translation>
    </message>
    <message>
        <source>na interval treba aspoň dve merania.</source>
        <translation>na interval jsou potřeba aspoň dvě měření.</translation>
    </message>
    <message>
        <source>kyvadlo nekmitá (otáča sa dokola, stojí v hornom bode alebo visí v pokoji), a tak nemá periódu kmitu.</source>
        <translation>kyvadlo nekmitá (otáčí se dokola, stojí v horním bodě nebo visí v klidu), a tak nemá periodu kmitu.</translation>
    </message>
    <message>
        <source>nedá sa určiť, koľko periód trvá jeden interval.</source>
        <translation>nedá se určit, kolik period trvá jeden interval.</translation>
    </message>
    <message>
        <source>Periódu z meraní sa určiť nedá: %1</source>
        <extracomment>%1: why, a sentence begun in lower case</extracomment>
        <translation>Periodu z měření se určit nedá: %1</translation>
    </message>
    <message>
        <source>Uhol θ v čase</source>
        <translation>Úhel θ v čase</translation>
    </message>
    <message>
        <source>Energia v čase</source>
        <translation>Energie v čase</translation>
    </message>
    <message>
        <source>Fázový portrét</source>
        <translation>Fázový portrét</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <extracomment>The page number at a protocol page&apos;s foot: %1 this page, %2 of how many</extracomment>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Presnosť merania</source>
        <extracomment>A heading: how accurately the hand timed, as the results window&apos;s view is named</extracomment>
        <translation>Přesnost měření</translation>
    </message>
    <message>
        <source>Skutočné kyvadlo: závažie na tenkom vlákne, dĺžka od bodu závesu po stred závažia meraná metrom, čas meraný stopkami s krokom 0,01 s.</source>
        <translation>Skutečné kyvadlo: závaží na tenkém vlákně, délka od bodu závěsu ke středu závaží měřená metrem, čas měřený stopkami s krokem 0,01 s.</translation>
    </message>
    <message>
        <source>Skutočné kyvadlá, merané stopkami (ostatné behy sú behy modelu; θₘ skutočného kyvadla je odhad):</source>
        <translation>Skutečná kyvadla, měřená stopkami (ostatní běhy jsou běhy modelu; θₘ skutečného kyvadla je odhad):</translation>
    </message>
    <message>
        <source>Delením T pomerom T(θₘ)/T₀ sa meranie opraví na malé kmity.</source>
        <translation>Dělením T poměrem T(θₘ)/T₀ se měření opraví na malé kmity.</translation>
    </message>
    <message>
        <source>Z jednej dĺžky sa nedá overiť, že T² rastie úmerne s L: na to treba zmerať aspoň ešte jednu dĺžku.</source>
        <translation>Z jedné délky nelze ověřit, že T² roste úměrně s L: k tomu je třeba změřit alespoň ještě jednu délku.</translation>
    </message>
    <message>
        <source>V okne Nastavenia sme nastavili uhol do 10°, rýchlosť 0 a prvú dĺžku kyvadla.</source>
        <translation>V okně Nastavení jsme nastavili úhel do 10°, rychlost 0 a první délku kyvadla.</translation>
    </message>
    <message>
        <source>V okne Nastavenia sme nastavili jednu dĺžku kyvadla, rýchlosť 0 a prvý z uhlov (napríklad 10°, 30°, 60°, 90°).</source>
        <translation>V okně Nastavení jsme nastavili jednu délku kyvadla, rychlost 0 a první z úhlů (například 10°, 30°, 60°, 90°).</translation>
    </message>
    <message>
        <source>Stlačili sme Start a tlačidlo Meraj pri každom prechode závažia najnižším bodom (alebo po každom celom kmite).</source>
        <translation>Stiskli jsme Start a tlačítko Měř při každém průchodu závaží nejnižším bodem (nebo po každém celém kmitu).</translation>
    </message>
    <message>
        <source>V okne výsledkov sme beh pridali do série (Pridať do série).</source>
        <translation>V okně výsledků jsme běh přidali do série (Přidat do série).</translation>
    </message>
    <message>
        <source>V tabuľke série sme skontrolovali p, počet celých periód v jednom meranom intervale: ½ pri každom prechode najnižším bodom, 1 pri každom celom kmite.</source>
        <translation>V tabulce série jsme zkontrolovali p, počet celých period v jednom měřeném intervalu: ½ při každém průchodu nejnižším bodem, 1 při každém celém kmitu.</translation>
    </message>
    <message>
        <source>Dĺžku skutočného kyvadla od bodu závesu po stred závažia sme zmerali metrom a odhadli jej neistotu.</source>
        <translation>Délku skutečného kyvadla od bodu závěsu ke středu závaží jsme změřili metrem a odhadli její nejistotu.</translation>
    </message>
    <message>
        <source>Kyvadlo sme vychýlili o odhadnutý uhol a pustili.</source>
        <translation>Kyvadlo jsme vychýlili o odhadnutý úhel a pustili.</translation>
    </message>
    <message>
        <source>Stopkami sme merali čas N periód, niekoľkokrát za sebou.</source>
        <translation>Stopkami jsme měřili dobu N period, několikrát za sebou.</translation>
    </message>
    <message>
        <source>Stopkami sme merali medzičasy kôl, vždy po p periódach, bez zastavenia stopiek.</source>
        <translation>Stopkami jsme měřili mezičasy kol, vždy po p periodách, bez zastavení stopek.</translation>
    </message>
    <message>
        <source>Časy, dĺžku s jej neistotou a odhadnutý uhol sme zapísali v okne Pridať skutočné meranie.</source>
        <translation>Časy, délku s její nejistotou a odhadnutý úhel jsme zapsali v okně Přidat skutečné měření.</translation>
    </message>
    <message>
        <source>Meranie sme zopakovali pre ďalšie dĺžky.</source>
        <translation>Měření jsme zopakovali pro další délky.</translation>
    </message>
    <message>
        <source>Meranie sme zopakovali pre ďalšie uhly.</source>
        <translation>Měření jsme zopakovali pro další úhly.</translation>
    </message>
    <message>
        <source>%1 (niektoré neistoty sú menšie ako značky)</source>
        <extracomment>%1: what the graph shows</extracomment>
        <translation>%1 (některé nejistoty jsou menší než značky)</translation>
    </message>
    <message>
        <source>%1 (neistoty sú menšie ako značky)</source>
        <extracomment>%1: what the graph shows</extracomment>
        <translation>%1 (nejistoty jsou menší než značky)</translation>
    </message>
    <message>
        <source>* Beh sme do výpočtu nezahrnuli.</source>
        <translation>* Běh jsme do výpočtu nezahrnuli.</translation>
    </message>
    <message>
        <source>Kyvadlá merané stopkami (θₘ je odhad):</source>
        <translation>Kyvadla měřená stopkami (θₘ je odhad):</translation>
    </message>
    <message>
        <source>Príloha: namerané časy</source>
        <translation>Příloha: naměřené časy</translation>
    </message>
    <message>
        <source>%1 (s korekciou na amplitúdu)</source>
        <extracomment>%1: g corrected for the amplitude, as &quot;g = (… ± …) m/s²&quot;</extracomment>
        <translation>%1 (s korekcí na amplitudu)</translation>
    </message>
    <message>
        <source>Bez korekcie na amplitúdu vychádza %1: kyvadlo kývalo s amplitúdou θₘ, pri ktorej je perióda dlhšia ako T₀ = 2π√(L/g), a g z nekorigovaných periód preto vychádza menšie.</source>
        <extracomment>%1: g from the periods as timed, as &quot;g = (… ± …) m/s²&quot;</extracomment>
        <translation>Bez korekce na amplitudu vychází %1: kyvadlo kývalo s amplitudou θₘ, při které je perioda delší než T₀ = 2π√(L/g), a g z nekorigovaných period proto vychází menší.</translation>
    </message>
    <message>
        <source>Meraním periódy pri jednej dĺžke kyvadla sme po korekcii na amplitúdu určili %1.</source>
        <translation>Měřením periody při jedné délce kyvadla jsme po korekci na amplitudu určili %1.</translation>
    </message>
    <message>
        <source>Meraním periódy pri jednej dĺžke kyvadla sme určili %1.</source>
        <translation>Měřením periody při jedné délce kyvadla jsme určili %1.</translation>
    </message>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme po korekcii na amplitúdu určili %1.</source>
        <translation>
            <numerusform>Měřením periody při %n délce kyvadla jsme po korekci na amplitudu určili %1.</numerusform>
            <numerusform>Měřením periody při %n délkách kyvadla jsme po korekci na amplitudu určili %1.</numerusform>
            <numerusform>Měřením periody při %n délkách kyvadla jsme po korekci na amplitudu určili %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme určili %1.</source>
        <translation>
            <numerusform>Měřením periody při %n délce kyvadla jsme určili %1.</numerusform>
            <numerusform>Měřením periody při %n délkách kyvadla jsme určili %1.</numerusform>
            <numerusform>Měřením periody při %n délkách kyvadla jsme určili %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>S tabuľkovou hodnotou 9,80665 m/s² sa zhoduje v rámci dvoch neistôt.</source>
        <translation>S tabulkovou hodnotou 9,80665 m/s² se shoduje v rámci dvou nejistot.</translation>
    </message>
    <message>
        <source>Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 u(g), viac, ako neistota pripúšťa: v meraní je chyba, ktorú neistota nezachytila.</source>
        <extracomment>%1: g minus 9.80665 in uncertainties u(g)</extracomment>
        <translation>Od tabulkové hodnoty 9,80665 m/s² se liší o %1 u(g), více, než nejistota připouští: v měření je chyba, kterou nejistota nezachytila.</translation>
    </message>
    <message>
        <source>Neistotu g sa určiť nepodarilo.</source>
        <translation>Nejistotu g se určit nepodařilo.</translation>
    </message>
    <message>
        <source>(%1 z nezaokrúhlených hodnôt: %2)</source>
        <extracomment>After a worked line whose result, worked out from the rounded values printed, differs from the program&apos;s own figure. %1: the quantity&apos;s symbol, %2: the program&apos;s figure with its unit</extracomment>
        <translation>(%1 z nezaokrouhlených hodnot: %2)</translation>
    </message>
    <message>
        <source>g = 4π²·L/T₀² = 4π² · %1 m / (%2 s)² = %3 m/s² (len z tohto behu, s korekciou na amplitúdu)</source>
        <extracomment>A worked line: g from this one run alone, its period corrected for the amplitude</extracomment>
        <translation>g = 4π²·L/T₀² = 4π² · %1 m / (%2 s)² = %3 m/s² (jen z tohoto běhu, s korekcí na amplitudu)</translation>
    </message>
    <message numerus="yes">
        <source>t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód</source>
        <extracomment>t̄: the mean of the times of N periods; %1: its value with its unit, %2: N, %n: how many times were taken</extracomment>
        <translation>
            <numerusform>t̄ = %1: průměr %n času, z nichž každý trvá N = %2 period</numerusform>
            <numerusform>t̄ = %1: průměr %n časů, z nichž každý trvá N = %2 period</numerusform>
            <numerusform>t̄ = %1: průměr %n časů, z nichž každý trvá N = %2 period</numerusform>
        </translation>
    </message>
    <message>
        <source>Δt = %1: sklon priamky t = t₀ + k·Δt, ktorú metóda najmenších štvorcov preloží časmi meraní (k je poradie merania)</source>
        <extracomment>Δt: the interval between two readings; %1: its value with its unit</extracomment>
        <translation>Δt = %1: směrnice přímky t = t₀ + k·Δt, kterou metoda nejmenších čtverců proloží časy měření (k je pořadí měření)</translation>
    </message>
    <message>
        <source>nie menší ako krok stopiek %1 s/√6</source>
        <extracomment>%1: the stopwatch&apos;s step, 0.01 s</extracomment>
        <translation>ne menší než krok stopek %1 s/√6</translation>
    </message>
    <message>
        <source>nie menší ako krok hodín behu %1 s/√12</source>
        <extracomment>%1: the step of the run&apos;s clock, 0.01 s</extracomment>
        <translation>ne menší než krok hodin běhu %1 s/√12</translation>
    </message>
    <message>
        <source>z tohto behu</source>
        <translation>z tohoto běhu</translation>
    </message>
    <message>
        <source>spoločný pre skutočné behy merané rovnako</source>
        <translation>společný pro skutečné běhy měřené stejně</translation>
    </message>
    <message numerus="yes">
        <source>spoločný za %n behov modelu</source>
        <extracomment>%n: the model&apos;s runs the scatter of one reading is pooled over</extracomment>
        <translation>
            <numerusform>společný za %n běh modelu</numerusform>
            <numerusform>společný za %n běhy modelu</numerusform>
            <numerusform>společný za %n běhů modelu</numerusform>
        </translation>
    </message>
    <message>
        <source>σ = %1: rozptyl jedného času, %2</source>
        <extracomment>σ: the scatter of one time of N periods; %1: its value, %2: where it comes from</extracomment>
        <translation>σ = %1: rozptyl jednoho času, %2</translation>
    </message>
    <message>
        <source>σ = %1: rozptyl jedného merania okolo priamky, %2</source>
        <extracomment>σ: the scatter of one reading about the readings&apos; line; %1: its value, %2: where it comes from</extracomment>
        <translation>σ = %1: rozptyl jednoho měření kolem přímky, %2</translation>
    </message>
    <message>
        <source>b = %1, u(b) = %2: smernica priamky T² = b·L metódou najmenších štvorcov</source>
        <extracomment>%1: the slope b, %2: its uncertainty, each with its unit</extracomment>
        <translation>b = %1, u(b) = %2: směrnice přímky T² = b·L metodou nejmenších čtverců</translation>
    </message>
    <message>
        <source>b = %1: smernica priamky T² = b·L metódou najmenších štvorcov</source>
        <extracomment>%1: the slope b with its unit</extracomment>
        <translation>b = %1: směrnice přímky T² = b·L metodou nejmenších čtverců</translation>
    </message>
    <message>
        <source>L = %1; %2: priemer periód behov vážený 1/u(T)²</source>
        <extracomment>%1: the length, %2: the period (and its uncertainty) of the runs at that length</extracomment>
        <translation>L = %1; %2: průměr period běhů vážený 1/u(T)²</translation>
    </message>
    <message>
        <source>L = %1; %2: priemer periód behov</source>
        <extracomment>%1: the length, %2: the period (and its uncertainty) of the runs at that length</extracomment>
        <translation>L = %1; %2: průměr period běhů</translation>
    </message>
    <message>
        <source>Zhrň, čo meranie ukázalo.</source>
        <translation>Shrň, co měření ukázalo.</translation>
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
        <source>Beh sa nepridal: treba aspoň dve merania od štartu.</source>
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
    <message>
        <source>Séria meraní</source>
        <translation>Série měření</translation>
    </message>
    <message numerus="yes">
        <source>Obnoviť sériu z minulého spustenia? (%n behov, naposledy zmenená %1)</source>
        <extracomment>%n: the runs the series held, %1: when it last changed</extracomment>
        <translation>
            <numerusform>Obnovit sérii z minulého spuštění? (%n běh, naposledy změněna %1)</numerusform>
            <numerusform>Obnovit sérii z minulého spuštění? (%n běhy, naposledy změněna %1)</numerusform>
            <numerusform>Obnovit sérii z minulého spuštění? (%n běhů, naposledy změněna %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Séria obnovená z minulého spustenia.</source>
        <translation>Série obnovena z minulého spuštění.</translation>
    </message>
    <message>
        <source>Kópia je odložená ako %1.</source>
        <extracomment>%1: the path the damaged copy was renamed to</extracomment>
        <translation>Kopie je odložena jako %1.</translation>
    </message>
    <message>
        <source>Sériu z minulého spustenia sa nepodarilo obnoviť.</source>
        <translation>Sérii z minulého spuštění se nepodařilo obnovit.</translation>
    </message>
    <message>
        <source>Beh sa nepridal: počas behu sa zmenili počiatočné hodnoty a od poslednej zmeny treba aspoň dve merania; skoršie merania patria inému kyvu.</source>
        <translation>Běh nebyl přidán: během běhu se změnily počáteční hodnoty a od poslední změny jsou třeba alespoň dvě měření; dřívější měření patří k jinému kyvu.</translation>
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
        <source>Matematické kyvadlo: bod závesu, tyč a závažie, ktoré sa kýve pod bodom závesu</source>
        <translation>Matematické kyvadlo: bod závěsu, tyč a závaží, které se kývá pod bodem závěsu</translation>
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
    <name>NumberFormat</name>
    <message>
        <source>sk</source>
        <extracomment>The code of this translation&apos;s language (ISO 639: en, cs, ...): the windows and the protocol write their numbers with that language&apos;s decimal mark.</extracomment>
        <translation>cs</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <extracomment>The form of a date (QDate::toString): Slovak and Czech write 18. 12. 2026, English M/d/yyyy</extracomment>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <extracomment>The form of a date with its time (QDateTime::toString): Slovak and Czech write 18. 12. 2026 1:41, English M/d/yyyy h:mm AP</extracomment>
        <translation>d. M. yyyy H:mm</translation>
    </message>
</context>
<context>
    <name>PeriodsDelegate</name>
    <message>
        <source>Počet periód v jednom intervale</source>
        <translation>Počet period v jednom intervalu</translation>
    </message>
</context>
<context>
    <name>PhaseGraph</name>
    <message>
        <source>Fázový portrét</source>
        <translation>Fázový portrét</translation>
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
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Trieda</source>
        <translation>Třída</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Spolupracovali</source>
        <translation>Spolupracovali</translation>
    </message>
    <message>
        <source>&amp;Meno:</source>
        <translation>&amp;Jméno:</translation>
    </message>
    <message>
        <source>T&amp;rieda:</source>
        <translation>T&amp;řída:</translation>
    </message>
    <message>
        <source>&amp;Dátum:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Spolupracovali:</source>
        <translation>&amp;Spolupracovali:</translation>
    </message>
    <message>
        <source>Obsah protokolu</source>
        <translation>Obsah protokolu</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;ODT…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>Uložit jako &amp;ODT…</translation>
    </message>
    <message>
        <source>Uložiť ako &amp;PDF…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>Uložit jako &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <extracomment>The &amp; marks the access key (Alt with that letter)</extracomment>
        <translation>&amp;Tisk…</translation>
    </message>
    <message>
        <source>Dokument OpenDocument, ktorý sa dá upraviť v LibreOffice Writer alebo vo Worde</source>
        <translation>Dokument OpenDocument, který lze upravit v LibreOffice Writer nebo ve Wordu</translation>
    </message>
    <message>
        <source>A4, grafy ako vektorová kresba</source>
        <translation>A4, grafy jako vektorová kresba</translation>
    </message>
    <message>
        <source>Uložiť protokol ako PDF</source>
        <translation>Uložit protokol jako PDF</translation>
    </message>
    <message>
        <source>Uložiť protokol ako ODT</source>
        <translation>Uložit protokol jako ODT</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <extracomment>File types of the save dialog: keep the pattern in parentheses</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dokument ODT (*.odt)</source>
        <translation>Dokument ODT (*.odt)</translation>
    </message>
    <message>
        <source>Dokument sa nepodarilo vytvoriť.</source>
        <translation>Dokument se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Protokol uložený do %1.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Protokol uložen do %1.</translation>
    </message>
    <message>
        <source>Náhľad tlače</source>
        <extracomment>The print preview&apos;s window title</extracomment>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo pripraviť.
%1</source>
        <extracomment>%1: the system&apos;s reason, as it gives it</extracomment>
        <translation>Tisk se nepodařilo připravit.
%1</translation>
    </message>
</context>
<context>
    <name>RealRunDialog</name>
    <message>
        <source>Pridať skutočné meranie</source>
        <translation>Přidat skutečné měření</translation>
    </message>
    <message>
        <source>odhadnutá</source>
        <extracomment>The amplitude of a real pendulum is estimated by eye</extracomment>
        <translation>odhadnutá</translation>
    </message>
    <message>
        <source>napr. 20,12  20,05  20,21 (jeden pod druhým, medzerami alebo bodkočiarkami; aj m:ss,ss)</source>
        <translation>např. 20,12  20,05  20,21 (jeden pod druhým, mezerami nebo středníky; i m:ss,ss)</translation>
    </message>
    <message>
        <source>Stopky spustené pri prechode kyvadla dávajú ako prvý medzičas 0.</source>
        <translation>Stopky spuštěné při průchodu kyvadla dávají jako první mezičas 0.</translation>
    </message>
    <message>
        <source>Neistota u(L) je väčšia ako dĺžka L.</source>
        <translation>Nejistota u(L) je větší než délka L.</translation>
    </message>
    <message>
        <source>Skupina obsahuje znaky, ktoré sa nedajú uložiť.</source>
        <translation>Skupina obsahuje znaky, které nelze uložit.</translation>
    </message>
    <message>
        <source>T = %1 (n = %2)</source>
        <extracomment>%1: the period with its uncertainty and unit, %2: how many times or intervals give it</extracomment>
        <translation>T = %1 (n = %2)</translation>
    </message>
    <message>
        <source>model: T(θₘ) = %1 s pre g = 9.80665 m/s²</source>
        <extracomment>%1: the period the model gives this pendulum at its amplitude, in s</extracomment>
        <translation>model: T(θₘ) = %1 s pro g = 9.80665 m/s²</translation>
    </message>
    <message>
        <source>odchýlka: %1 % = %2 u(T)</source>
        <extracomment>%1: how far T is from T(θₘ) in per cent, %2: the same in multiples of u(T)</extracomment>
        <translation>odchylka: %1 % = %2 u(T)</translation>
    </message>
    <message>
        <source>odchýlka: %1 %</source>
        <extracomment>%1: how far T is from T(θₘ) in per cent</extracomment>
        <translation>odchylka: %1 %</translation>
    </message>
    <message>
        <source>u(T) treba aspoň tri medzičasy</source>
        <translation>u(T) vyžaduje alespoň tři mezičasy</translation>
    </message>
    <message>
        <source>u(T) treba aspoň dva časy</source>
        <translation>u(T) vyžaduje alespoň dva časy</translation>
    </message>
    <message>
        <source>Čas N periód, &amp;opakovane</source>
        <translation>Čas N period, &amp;opakovaně</translation>
    </message>
    <message>
        <source>&amp;Medzičasy stopiek (kolá)</source>
        <translation>&amp;Mezičasy stopek (kola)</translation>
    </message>
    <message>
        <source>&amp;Dĺžka L [cm]:</source>
        <translation>&amp;Délka L [cm]:</translation>
    </message>
    <message>
        <source>&amp;Neistota u(L) [cm]:</source>
        <translation>&amp;Nejistota u(L) [cm]:</translation>
    </message>
    <message>
        <source>&amp;Amplitúda θₘ [°]:</source>
        <translation>&amp;Amplituda θₘ [°]:</translation>
    </message>
    <message>
        <source>&amp;Periód v jednom čase N:</source>
        <translation>&amp;Period v jednom čase N:</translation>
    </message>
    <message>
        <source>P&amp;eriód medzi medzičasmi p:</source>
        <translation>P&amp;eriod mezi mezičasy p:</translation>
    </message>
    <message>
        <source>Ča&amp;sy [s]:</source>
        <translation>Ča&amp;sy [s]:</translation>
    </message>
    <message>
        <source>Sk&amp;upina:</source>
        <extracomment>Who timed the pendulum: a group of students, a name</extracomment>
        <translation>Sk&amp;upina:</translation>
    </message>
    <message>
        <source>Skupina sa nesmie začínať znakom =, +, - ani @: tabuľkový procesor by ju čítal ako vzorec.</source>
        <translation>Skupina nesmí začínat znakem =, +, - ani @: tabulkový procesor by ji četl jako vzorec.</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <extracomment>The bob&apos;s diameter may be left empty: L is then the length typed</extracomment>
        <translation>nepovinné</translation>
    </message>
    <message>
        <source>Podozrivé časy</source>
        <extracomment>Times that look mistaken, each with a check box to leave it out of T</extracomment>
        <translation>Podezřelé časy</translation>
    </message>
    <message>
        <source>Priemer &amp;guľôčky d [cm]:</source>
        <translation>Průměr &amp;kuličky d [cm]:</translation>
    </message>
    <message>
        <source>vynechať: %1</source>
        <extracomment>A suspect time and its check box: leave it out of T</extracomment>
        <translation>vynechat: %1</translation>
    </message>
    <message>
        <source>Skupina má %1 znakov; najviac môže mať %2.</source>
        <extracomment>%1: how many characters the typed group has, %2: the most it may have (40)</extracomment>
        <translation>Skupina má %1 znaků; nejvýše smí mít %2.</translation>
    </message>
    <message>
        <source>L s polovicou priemeru guľôčky je dlhšia ako 100 m.</source>
        <extracomment>L is the string&apos;s length and half the bob&apos;s diameter</extracomment>
        <translation>L s polovinou průměru kuličky je delší než 100 m.</translation>
    </message>
    <message>
        <source>Všetky časy sú vynechané: T nemá z čoho vzniknúť.</source>
        <translation>Všechny časy jsou vynechané: T nemá z čeho vzniknout.</translation>
    </message>
    <message>
        <source>L = %1 cm + %2 cm / 2 = %3 cm</source>
        <extracomment>L from the string&apos;s length (%1) and the bob&apos;s diameter (%2), %3: L; all in cm</extracomment>
        <translation>L = %1 cm + %2 cm / 2 = %3 cm</translation>
    </message>
    <message>
        <source>⚠ %1 — vynechaný, T je bez neho</source>
        <translation>⚠ %1 — vynechaný, T je bez něj</translation>
    </message>
    <message>
        <source>⚠ %1</source>
        <translation>⚠ %1</translation>
    </message>
    <message>
        <source>Zadaj medzičasy zo stopiek.</source>
        <translation>Zadej mezičasy ze stopek.</translation>
    </message>
    <message>
        <source>Zadaj časy zo stopiek.</source>
        <translation>Zadej časy ze stopek.</translation>
    </message>
</context>
<context>
    <name>RecordingAnalysis</name>
    <message>
        <source>ustálených polkmitov nad šumom: %1, treba aspoň %2</source>
        <extracomment>%1: how many steady half swings above the noise the recording has; %2: the fewest needed.</extracomment>
        <translation>ustálených půlkmitů nad šumem: %1, je třeba aspoň %2</translation>
    </message>
</context>
<context>
    <name>RecordingSignal</name>
    <message>
        <source>nie je určené, ktorý stĺpec je čas a ktorý kmity</source>
        <translation>není určeno, který sloupec je čas a který kmity</translation>
    </message>
    <message>
        <source>čas %1 nie je neskôr ako %2 na riadku vyššie</source>
        <extracomment>%1: the time on this row; %2: the time on the row above, both as the file has them.</extracomment>
        <translation>čas %1 není později než %2 na řádku výše</translation>
    </message>
    <message>
        <source>riadkov čísel v zázname: %1, treba aspoň %2</source>
        <extracomment>%1: the rows of numbers in the file; %2: the fewest the program analyses.</extracomment>
        <translation>řádků čísel v záznamu: %1, je třeba aspoň %2</translation>
    </message>
    <message>
        <source>z polôh sa nedá určiť bod závesu: neležia na oblúku; zadaj ho</source>
        <translation>z poloh nelze určit bod závěsu: neleží na oblouku; zadej ho</translation>
    </message>
</context>
<context>
    <name>RecordingTable</name>
    <message>
        <source>súbor obsahuje binárne dáta, nie textovú tabuľku čísel</source>
        <translation>soubor obsahuje binární data, ne textovou tabulku čísel</translation>
    </message>
    <message>
        <source>prázdny riadok uprostred tabuľky</source>
        <translation>prázdný řádek uprostřed tabulky</translation>
    </message>
    <message>
        <source>tabuľka má len jeden stĺpec; treba čas a aspoň jednu meranú veličinu</source>
        <translation>tabulka má jen jeden sloupec; je třeba čas a aspoň jedna měřená veličina</translation>
    </message>
    <message>
        <source>%1. stĺpec je prázdny</source>
        <extracomment>%1: the column&apos;s number, 1 for the first.</extracomment>
        <translation>%1. sloupec je prázdný</translation>
    </message>
    <message>
        <source>%1. stĺpec: „%2“ nie je číslo</source>
        <extracomment>%1: the column&apos;s number, 1 for the first; %2: the field as the file has it.</extracomment>
        <translation>%1. sloupec: „%2“ není číslo</translation>
    </message>
    <message>
        <source>%1. stĺpec: „%2“ nie je konečné číslo</source>
        <extracomment>%1: the column&apos;s number, 1 for the first; %2: the field, such as NaN or inf.</extracomment>
        <translation>%1. sloupec: „%2“ není konečné číslo</translation>
    </message>
    <message>
        <source>pod hlavičkou nie je žiadny riadok čísel</source>
        <translation>pod hlavičkou není žádný řádek čísel</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť na čítanie</source>
        <translation>soubor nelze otevřít pro čtení</translation>
    </message>
    <message>
        <source>polí v riadku: %1, stĺpcov tabuľky: %2</source>
        <extracomment>%1: how many fields this row has; %2: how many columns the table has.</extracomment>
        <translation>polí v řádku: %1, sloupců tabulky: %2</translation>
    </message>
    <message>
        <source>súbor má %1 B, viac ako najviac %2 B</source>
        <extracomment>%1: the file&apos;s size in bytes; %2: the most the program reads, in bytes.</extracomment>
        <translation>soubor má %1 B, více než nejvíce %2 B</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Výsledky merania</source>
        <translation>Výsledky měření</translation>
    </message>
    <message>
        <source>Merania behu</source>
        <translation>Měření běhu</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation>Uložit CSV…</translation>
    </message>
    <message>
        <source>Uložiť graf…</source>
        <translation>Uložit graf…</translation>
    </message>
    <message>
        <source>&amp;Pridať do série</source>
        <extracomment>The &amp; marks the access key (Alt with that letter); the button&apos;s tooltip names it, so keep the two alike.</extracomment>
        <translation>&amp;Přidat do série</translation>
    </message>
    <message>
        <source>Séria meraní…</source>
        <translation>Série měření…</translation>
    </message>
    <message>
        <source>Merania tohto behu ako jeden riadok série (Alt+P)</source>
        <extracomment>The key in brackets is the access key marked with &amp; in &quot;&amp;Pridať do série&quot;.</extracomment>
        <translation>Měření tohoto běhu jako jeden řádek série (Alt+P)</translation>
    </message>
    <message>
        <source>Otvorí okno série meraní (Ctrl+E)</source>
        <translation>Otevře okno série měření (Ctrl+E)</translation>
    </message>
    <message>
        <source>Tabuľka, parametre a štatistika do schránky (Ctrl+C)</source>
        <translation>Tabulka, parametry a statistika do schránky (Ctrl+C)</translation>
    </message>
    <message>
        <source>Presný pohyb (čiarkovane)</source>
        <translation>Přesný pohyb (čárkovaně)</translation>
    </message>
    <message>
        <source>Pohyb kyvadla bez trenia z tých istých počiatočných hodnôt, vypočítaný presne (Jacobiho eliptické funkcie): kde sa od neho model vzďaľuje, vidno, čo stráca výpočet po krokoch.</source>
        <translation>Pohyb kyvadla bez tření ze stejných počátečních hodnot, vypočtený přesně (Jacobiho eliptické funkce): kde se od něj model vzdaluje, je vidět, co ztrácí výpočet po krocích.</translation>
    </message>
    <message>
        <source>Uhol θ v čase</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Úhel θ v čase</translation>
    </message>
    <message>
        <source>Energia</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.
----------
The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Fázový portrét</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Fázový portrét</translation>
    </message>
    <message>
        <source>Separatrica ω = ±2√(g/L)·cos(θ/2) oddeľuje kmitanie od otáčania dokola; bodka je terajší stav.</source>
        <extracomment>Two lines at most under the graph: keep it about as long.</extracomment>
        <translation>Separatrisa ω = ±2√(g/L)·cos(θ/2) odděluje kmitání od otáčení dokola; tečka je současný stav.</translation>
    </message>
    <message>
        <source>kyvadlo-L%1-u%2-v%3</source>
        <extracomment>The start of a file name: no spaces or slashes. %1 is the length in cm, %2 the angle in degrees, %3 the speed in cm/s.</extracomment>
        <translation>kyvadlo-L%1-u%2-v%3</translation>
    </message>
    <message>
        <source>Uložiť merania ako CSV</source>
        <translation>Uložit měření jako CSV</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>A file type in the save dialog; keep &quot;(*.png)&quot; at the end as it is.</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Uložiť graf ako PNG</source>
        <translation>Uložit graf jako PNG</translation>
    </message>
    <message>
        <source>Beh nemá žiadne meranie: nie je čo uložiť.</source>
        <translation>Běh nemá žádné měření: není co uložit.</translation>
    </message>
    <message>
        <source>uhol</source>
        <extracomment>Ends the file name of a saved angle graph: one word, no spaces or slashes.</extracomment>
        <translation>uhel</translation>
    </message>
    <message>
        <source>energia</source>
        <extracomment>Ends the file name of a saved energy graph: one word, no spaces or slashes.</extracomment>
        <translation>energie</translation>
    </message>
    <message>
        <source>faza</source>
        <extracomment>Ends the file name of a saved phase portrait: one word, no spaces or slashes.</extracomment>
        <translation>faze</translation>
    </message>
    <message>
        <source>Presnosť merania</source>
        <extracomment>A tab&apos;s name; it also begins the title line of a saved graph.</extracomment>
        <translation>Přesnost měření</translation>
    </message>
    <message>
        <source>presnost</source>
        <extracomment>Ends the file name of a saved accuracy graph: one word, no spaces or slashes.</extracomment>
        <translation>presnost</translation>
    </message>
    <message>
        <source>Protokol…</source>
        <translation>Protokol…</translation>
    </message>
    <message>
        <source>Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)</source>
        <translation>Laboratorní protokol jako ODT, PDF nebo na papír (Ctrl+P)</translation>
    </message>
    <message>
        <source>Graf &amp;uhla θ v čase</source>
        <translation>Graf ú&amp;hlu θ v čase</translation>
    </message>
    <message>
        <source>Graf &amp;energie</source>
        <translation>Graf &amp;energie</translation>
    </message>
    <message>
        <source>&amp;Fázový portrét</source>
        <translation>&amp;Fázový portrét</translation>
    </message>
    <message>
        <source>protokol</source>
        <extracomment>Ends the file name a saved protocol is proposed with: one word, ASCII letters only.</extracomment>
        <translation>protokol</translation>
    </message>
    <message>
        <source>θ(t)</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>θ(t)</translation>
    </message>
    <message>
        <source>Fáza</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Fáze</translation>
    </message>
    <message>
        <source>Presnosť</source>
        <extracomment>The tab&apos;s name in a narrow window, its whole name in its tooltip: a word or two.</extracomment>
        <translation>Přesnost</translation>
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
        <translation>Parametry běhu</translation>
    </message>
    <message>
        <source>Čo hovorí fyzika</source>
        <translation>Co říká fyzika</translation>
    </message>
    <message>
        <source>Intervaly medzi meraniami</source>
        <translation>Intervaly mezi měřeními</translation>
    </message>
    <message>
        <source>Merania</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Dĺžka  L = %1 cm
Počiatočný uhol  θ₀ = %2°
Počiatočná rýchlosť  v₀ = %3 cm/s
g = %4 m/s²</source>
        <extracomment>Four lines, each a name, two spaces and a formula.</extracomment>
        <translation>Délka  L = %1 cm
Počáteční úhel  θ₀ = %2°
Počáteční rychlost  v₀ = %3 cm/s
g = %4 m/s²</translation>
    </message>
    <message>
        <source>Malé kmity:  T₀ = 2π√(L/g) = %1 s</source>
        <translation>Malé kmity:  T₀ = 2π√(L/g) = %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nekmitá.</source>
        <translation>Kyvadlo visí v klidu: nekmitá.</translation>
    </message>
    <message>
        <source>Amplitúda z energie:  θₘ = %1°</source>
        <translation>Amplituda z energie:  θₘ = %1°</translation>
    </message>
    <message>
        <source>Presná perióda:  T(θₘ) = %1 s</source>
        <translation>Přesná perioda:  T(θₘ) = %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo má dosť energie, aby prešlo cez horný bod:
neprestajne sa otáča dokola.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation>Kyvadlo má dost energie, aby prošlo horním bodem:
neustále se otáčí dokola.</translation>
    </message>
    <message>
        <source>Čas jednej otáčky:  %1 s</source>
        <translation>Doba jedné otáčky:  %1 s</translation>
    </message>
    <message>
        <source>Kyvadlo práve vystúpi do horného bodu a tam zastane:
perióda je nekonečná.</source>
        <extracomment>Two lines: break it where it reads well.</extracomment>
        <translation>Kyvadlo vystoupá přesně do horního bodu a tam se zastaví:
perioda je nekonečná.</translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  %1 s</source>
        <translation>Perioda modelu (z průchodů θ = 0):  %1 s</translation>
    </message>
    <message>
        <source>Perióda modelu (z prechodov θ = 0):  —</source>
        <extracomment>The model has not yet gone through a whole period: the dash stands for its length.</extracomment>
        <translation>Perioda modelu (z průchodů θ = 0):  —</translation>
    </message>
    <message>
        <source>Štatistika sa zobrazí od dvoch meraní.</source>
        <translation>Statistika se zobrazí od dvou měření.</translation>
    </message>
    <message>
        <source>Počet intervalov:  n = %1</source>
        <translation>Počet intervalů:  n = %1</translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = %1 s</source>
        <translation>Průměrný interval:  Δt̄ = %1 s</translation>
    </message>
    <message>
        <source>Priemerný interval:  Δt̄ = —</source>
        <translation>Průměrný interval:  Δt̄ = —</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = %1 s</source>
        <translation>Směrodatná odchylka:  s = %1 s</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka:  s = —</source>
        <translation>Směrodatná odchylka:  s = —</translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = %1 s</source>
        <translation>Střední chyba průměru:  s/√n = %1 s</translation>
    </message>
    <message>
        <source>Stredná chyba priemeru:  s/√n = —</source>
        <translation>Střední chyba průměru:  s/√n = —</translation>
    </message>
    <message>
        <source>Meraní po zastavení behu: %1 (nezapočítané)</source>
        <translation>Měření po zastavení běhu: %1 (nezapočítaná)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1</source>
        <translation>Poměr  Δt̄ / T = %1</translation>
    </message>
    <message>
        <source>T = čas poslednej otáčky modelu, %1 s</source>
        <extracomment>Under the ratio: which period T it was taken against, and its length.</extracomment>
        <translation>T = doba poslední otáčky modelu, %1 s</translation>
    </message>
    <message>
        <source>T = posledná perióda modelu, %1 s</source>
        <translation>T = poslední perioda modelu, %1 s</translation>
    </message>
    <message>
        <source>T = teoretický čas otáčky, %1 s</source>
        <translation>T = teoretická doba otáčky, %1 s</translation>
    </message>
    <message>
        <source>T = presná perióda T(θₘ), %1 s</source>
        <translation>T = přesná perioda T(θₘ), %1 s</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>Otáčka modelu trvá o %1 % déle, protože výpočet po krocích ztrácí energii, a čím těsněji nad horním bodem se kyvadlo otáčí, tím víc doba otáčky závisí na energii.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>Otáčka modelu trvá o %1 % kratší dobu, protože výpočet po krocích ztrácí energii, a čím těsněji nad horním bodem se kyvadlo otáčí, tím víc doba otáčky závisí na energii.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation>Perioda modelu je o %1 % delší, protože výpočet po krocích ztrácí energii, a čím blíže k hornímu bodu kyvadlo kmitá (θₘ = %2°), tím víc perioda závisí na energii.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým viac perióda od energie závisí.</source>
        <translation>Perioda modelu je o %1 % kratší, protože výpočet po krocích ztrácí energii, a čím blíže k hornímu bodu kyvadlo kmitá (θₘ = %2°), tím víc perioda závisí na energii.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>Otáčka modelu trvá o %1 % déle, protože výpočet po krocích ztrácí energii (od nastavení ztratil %2 % energie; při současné energii trvá otáčka přesně %3 s), a čím těsněji nad horním bodem se kyvadlo otáčí, tím víc doba otáčky závisí na energii.</translation>
    </message>
    <message>
        <source>Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii trvá otáčka presne %3 s), a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od energie závisí.</source>
        <translation>Otáčka modelu trvá o %1 % kratší dobu, protože výpočet po krocích ztrácí energii (od nastavení ztratil %2 % energie; při současné energii trvá otáčka přesně %3 s), a čím těsněji nad horním bodem se kyvadlo otáčí, tím víc doba otáčky závisí na energii.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <extracomment>%2 is the share of the energy lost since the values were set, %3 the exact period at the energy the model has now, %4 the swing&apos;s amplitude.</extracomment>
        <translation>Perioda modelu je o %1 % delší, protože výpočet po krocích ztrácí energii (od nastavení ztratil %2 % energie; při současné energii je perioda přesně %3 s), a čím blíže k hornímu bodu kyvadlo kmitá (θₘ = %4°), tím víc perioda závisí na energii.</translation>
    </message>
    <message>
        <source>Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca energiu (od nastavenia stratil %2 % energie; pri terajšej energii je perióda presne %3 s), a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie závisí.</source>
        <translation>Perioda modelu je o %1 % kratší, protože výpočet po krocích ztrácí energii (od nastavení ztratil %2 % energie; při současné energii je perioda přesně %3 s), a čím blíže k hornímu bodu kyvadlo kmitá (θₘ = %4°), tím víc perioda závisí na energii.</translation>
    </message>
    <message>
        <source>Dosiahnutý limit %1 meraní v jednom behu: ďalšie sa už nezaznamenávajú.</source>
        <translation>Dosažen limit %1 měření v jednom běhu: další se už nezaznamenávají.</translation>
    </message>
    <message>
        <source>Energia sa zobrazí od prvého kroku behu.</source>
        <translation>Energie se zobrazí od prvního kroku běhu.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.</source>
        <translation>Kyvadlo visí v klidu: nemá energii, a tak ani co ztrácet.</translation>
    </message>
    <message>
        <source>po zastavení</source>
        <extracomment>In the table&apos;s Δt column instead of a number, for a reading taken after the run stopped.</extracomment>
        <translation>po zastavení</translation>
    </message>
    <message>
        <source>čas otáčky [s]</source>
        <translation>doba otáčky [s]</translation>
    </message>
    <message>
        <source>perióda modelu [s]</source>
        <translation>perioda modelu [s]</translation>
    </message>
    <message>
        <source>počet intervalov</source>
        <translation>počet intervalů</translation>
    </message>
    <message>
        <source>merania po zastavení</source>
        <translation>měření po zastavení</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čiarkovane presný pohyb</source>
        <extracomment>The title line over a saved graph: %1 is the graph&apos;s tab name, then the run&apos;s values.</extracomment>
        <translation>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čárkovaně přesný pohyb</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</source>
        <translation>%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</translation>
    </message>
    <message>
        <source>Δt z priamky [s]</source>
        <extracomment>The copied figures: the slope of the line through the readings&apos; times</extracomment>
        <translation>Δt z přímky [s]</translation>
    </message>
    <message>
        <source>u(Δt) z priamky [s]</source>
        <translation>u(Δt) z přímky [s]</translation>
    </message>
    <message>
        <source>σ merania [s]</source>
        <translation>σ měření [s]</translation>
    </message>
    <message>
        <source>Z priamky t = t₀ + k·Δt:  Δt = %1 ± %2 s, σ merania %3 s</source>
        <extracomment>The slope of the least-squares line through each reading&apos;s time against its number, its uncertainty, and the scatter of one reading about the line</extracomment>
        <translation>Z přímky t = t₀ + k·Δt:  Δt = %1 ± %2 s, σ měření %3 s</translation>
    </message>
    <message>
        <source>σ pod rozlíšením hodín: ± počíta s 10 ms/√12 = %1 s.</source>
        <extracomment>%1: the floor the clock&apos;s 10 ms ticks set on the scatter of one reading</extracomment>
        <translation>σ pod rozlišením hodin: ± počítá s 10 ms/√12 = %1 s.</translation>
    </message>
    <message>
        <source>Neistotou periódy je ± z priamky; s/√n je väčšia, lebo susedné intervaly zdieľajú meranie, ktorého chyba sa v ich priemere ruší.</source>
        <translation>Nejistota periody je ± z přímky; s/√n je větší, protože sousední intervaly sdílejí měření, jehož chyba se v jejich průměru ruší.</translation>
    </message>
    <message>
        <source>Neistotou periódy je ± z priamky, nie s/√n.</source>
        <translation>Nejistota periody je ± z přímky, ne s/√n.</translation>
    </message>
    <message>
        <source>Dĺžka  L = %1 cm</source>
        <translation>Délka  L = %1 cm</translation>
    </message>
    <message>
        <source>Beh pokračoval v kyve od zastavenia predchádzajúceho behu.</source>
        <extracomment>The run was started without new initial values: the pendulum went on swinging from where it stood when the run before stopped.</extracomment>
        <translation>Běh pokračoval v kyvu od zastavení předchozího běhu.</translation>
    </message>
    <message>
        <source>Uhol pri štarte  θ = %1°</source>
        <translation>Úhel při startu  θ = %1°</translation>
    </message>
    <message>
        <source>Uhlová rýchlosť pri štarte  ω = %1 rad/s</source>
        <translation>Úhlová rychlost při startu  ω = %1 rad/s</translation>
    </message>
    <message>
        <source>Zmena hodnôt v čase %1 s:  L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</source>
        <extracomment>%1: the run&apos;s clock in s when the initial values were applied while the run went on (the swing started over from them); %2 to %4: the new values</extracomment>
        <translation>Změna hodnot v čase %1 s:  L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s</translation>
    </message>
    <message>
        <source>Výsledky sú z kyvu od poslednej zmeny hodnôt.</source>
        <translation>Výsledky jsou z kyvu od poslední změny hodnot.</translation>
    </message>
    <message>
        <source>Meraní pred poslednou zmenou hodnôt: %1 (nezapočítané)</source>
        <translation>Měření před poslední změnou hodnot: %1 (nezapočítaná)</translation>
    </message>
    <message>
        <source>θ pri štarte [°]</source>
        <translation>θ při startu [°]</translation>
    </message>
    <message>
        <source>ω pri štarte [rad/s]</source>
        <translation>ω při startu [rad/s]</translation>
    </message>
    <message>
        <source>merania pred zmenou hodnôt</source>
        <translation>měření před změnou hodnot</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte; čiarkovane presný pohyb</source>
        <extracomment>The title line over a saved graph: %1 is the graph&apos;s tab name, then the run&apos;s length and its state at Start, as it went on from the swing before.</extracomment>
        <translation>%1 — L = %2 cm, pokračování kyvu: θ = %3°, ω = %4 rad/s při startu; čárkovaně přesný pohyb</translation>
    </message>
    <message>
        <source>%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte</source>
        <translation>%1 — L = %2 cm, pokračování kyvu: θ = %3°, ω = %4 rad/s při startu</translation>
    </message>
    <message>
        <source>Strata energie za otáčku — (ešte neprebehla celá otáčka), od nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the share lost since the values were set, or a dash before it is known.</extracomment>
        <translation>Ztráta energie za otáčku — (ještě neproběhla celá otáčka), od nastavení celkem %1 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</translation>
    </message>
    <message>
        <source>Strata energie za periódu — (ešte neprebehla celá perióda), od nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <translation>Ztráta energie za periodu — (ještě neproběhla celá perioda), od nastavení celkem %1 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Ztráta energie za otáčku %1 % (průměr za %n otáčku), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
            <numerusform>Ztráta energie za otáčku %1 % (průměr za %n otáčky), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
            <numerusform>Ztráta energie za otáčku %1 % (průměr za %n otáček), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Ztráta energie za periodu %1 % (průměr za %n periodu), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
            <numerusform>Ztráta energie za periodu %1 % (průměr za %n periody), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
            <numerusform>Ztráta energie za periodu %1 % (průměr za %n period), od nastavení celkem %2 %; přesný pohyb neztrácí nic, ztrátu působí výpočet po krocích.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú polovicu otáčky)</source>
        <extracomment>The mean interval over the period, and what it suggests the user timed.</extracomment>
        <translation>Poměr  Δt̄ / T = %1  (měříme každou polovinu otáčky)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú polovicu periódy)</source>
        <translation>Poměr  Δt̄ / T = %1  (měříme každý kyv, tj. půl periody)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každú otáčku)</source>
        <translation>Poměr  Δt̄ / T = %1  (měříme každou otáčku)</translation>
    </message>
    <message>
        <source>Pomer  Δt̄ / T = %1  (meriame každý celý kmit)</source>
        <translation>Poměr  Δt̄ / T = %1  (měříme každý celý kmit)</translation>
    </message>
</context>
<context>
    <name>SeriesCommands</name>
    <message>
        <source>pridanie behu %1</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the run&apos;s row</extracomment>
        <translation>přidání běhu %1</translation>
    </message>
    <message>
        <source>pridanie skutočného merania (beh %1)</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the run&apos;s row</extracomment>
        <translation>přidání skutečného měření (běh %1)</translation>
    </message>
    <message numerus="yes">
        <source>pridanie behov zo súborov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs came from the files</extracomment>
        <translation>
            <numerusform>přidání %n běhu ze souborů</numerusform>
            <numerusform>přidání %n běhů ze souborů</numerusform>
            <numerusform>přidání %n běhů ze souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odstránenie behov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>odstranění %n běhu</numerusform>
            <numerusform>odstranění %n běhů</numerusform>
            <numerusform>odstranění %n běhů</numerusform>
        </translation>
    </message>
    <message>
        <source>zmena p v riadku %1</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row whose p was chosen</extracomment>
        <translation>změna p v řádku %1</translation>
    </message>
    <message>
        <source>zaradenie riadku %1 do výpočtu</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row ticked in the column &quot;vo výpočte&quot;</extracomment>
        <translation>zařazení řádku %1 do výpočtu</translation>
    </message>
    <message>
        <source>vyradenie riadku %1 z výpočtu</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %1: the row unticked in the column &quot;vo výpočte&quot;</extracomment>
        <translation>vyřazení řádku %1 z výpočtu</translation>
    </message>
</context>
<context>
    <name>SeriesFile</name>
    <message>
        <source>prázdny riadok uprostred súboru</source>
        <translation>prázdný řádek uprostřed souboru</translation>
    </message>
    <message>
        <source>znak CR bez LF za ním; riadky majú končiť CRLF alebo LF</source>
        <translation>znak CR bez LF za ním; řádky mají končit CRLF nebo LF</translation>
    </message>
    <message>
        <source>úvodzovka vnútri poľa, ktoré nezačína úvodzovkou</source>
        <translation>uvozovka uvnitř pole, které nezačíná uvozovkou</translation>
    </message>
    <message>
        <source>úvodzovky otvorené na tomto riadku sa nikde nezatvárajú</source>
        <translation>uvozovky otevřené na tomto řádku se nikde neuzavírají</translation>
    </message>
    <message>
        <source>za zatváracou úvodzovkou musí byť oddeľovač alebo koniec riadka</source>
        <translation>za uzavírací uvozovkou musí být oddělovač nebo konec řádku</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je kladné celé číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není kladné celé číslo</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je celé číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není celé číslo</translation>
    </message>
    <message>
        <source>pole %1 „%2“ je záporné</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ je záporné</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je z ponúkaných hodnôt ½, 1, 2, 3 … 50</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není z nabízených hodnot ½, 1, 2, 3 … 50</translation>
    </message>
    <message>
        <source>pole %1 „%2“ má byť 1 alebo 0</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ má být 1 nebo 0</translation>
    </message>
    <message>
        <source>pole %1 je prázdne</source>
        <extracomment>%1: a column&apos;s name in the file</extracomment>
        <translation>pole %1 je prázdné</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo (v tomto súbore je desatinná bodka)</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není číslo (v tomto souboru je desetinná tečka)</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo (v tomto súbore je desatinná čiarka)</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není číslo (v tomto souboru je desetinná čárka)</translation>
    </message>
    <message>
        <source>pole %1 „%2“ nie je číslo</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ není číslo</translation>
    </message>
    <message>
        <source>pole %1 „%2“ je mimo rozsahu</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it</extracomment>
        <translation>pole %1 „%2“ je mimo rozsah</translation>
    </message>
    <message>
        <source>čas merania ide späť (%1 s po %2 s)</source>
        <extracomment>%1: the time on this line, %2: the time on the line before, both as the file has them</extracomment>
        <translation>čas měření jde zpět (%1 s po %2 s)</translation>
    </message>
    <message>
        <source>beh %1 má viac ako %2 meraní</source>
        <extracomment>%1: the run&apos;s number, %2: the largest number of readings a run may have (100 000)</extracomment>
        <translation>běh %1 má více než %2 měření</translation>
    </message>
    <message>
        <source>súbor má viac ako %1 meraní</source>
        <extracomment>%1: the largest number of readings a run may have (100 000)</extracomment>
        <translation>soubor má více než %1 měření</translation>
    </message>
    <message>
        <source>súbor nemá žiadne meranie</source>
        <translation>soubor nemá žádné měření</translation>
    </message>
    <message>
        <source>číslo behu ide späť (%1 po %2)</source>
        <extracomment>%1: the run&apos;s number on this line, %2: the one on the line before</extracomment>
        <translation>číslo běhu jde zpět (%1 po %2)</translation>
    </message>
    <message>
        <source>súbor má viac ako %1 behov</source>
        <extracomment>%1: the largest number of runs a series may have (1 000)</extracomment>
        <translation>soubor má více než %1 běhů</translation>
    </message>
    <message>
        <source>dĺžka %1 cm nie je v rozsahu %2 až %3 cm</source>
        <extracomment>%1: the length in the file, %2 and %3: the shortest and the longest a real pendulum may be</extracomment>
        <translation>délka %1 cm není v rozsahu %2 až %3 cm</translation>
    </message>
    <message>
        <source>dĺžka sa v behu mení (predtým %1 cm, teraz %2 cm)</source>
        <translation>délka se v běhu mění (předtím %1 cm, nyní %2 cm)</translation>
    </message>
    <message>
        <source>uhol sa v behu mení (predtým %1°, teraz %2°)</source>
        <translation>úhel se v běhu mění (předtím %1°, nyní %2°)</translation>
    </message>
    <message>
        <source>rýchlosť sa v behu mení (predtým %1 cm/s, teraz %2 cm/s)</source>
        <translation>rychlost se v běhu mění (předtím %1 cm/s, nyní %2 cm/s)</translation>
    </message>
    <message>
        <source>počet periód na interval sa v behu mení (predtým %1, teraz %2)</source>
        <translation>počet period na interval se v běhu mění (předtím %1, nyní %2)</translation>
    </message>
    <message>
        <source>príznak in_fit sa v behu mení (predtým %1, teraz %2)</source>
        <translation>příznak in_fit se v běhu mění (předtím %1, nyní %2)</translation>
    </message>
    <message>
        <source>beh %1 má len jedno meranie; do série treba aspoň dve</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>běh %1 má jen jedno měření; do série jsou třeba alespoň dvě</translation>
    </message>
    <message>
        <source>súbor má len jedno meranie; do série treba aspoň dve</source>
        <translation>soubor má jen jedno měření; do série jsou třeba alespoň dvě</translation>
    </message>
    <message>
        <source>text nie je v kódovaní UTF-8</source>
        <translation>text není v kódování UTF-8</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>prvý riadok nie je hlavičkou súboru série (%1) ani súboru meraní jedného behu (%2)</source>
        <extracomment>%1 and %2: the first columns of the two kinds of file, as they stand in the file</extracomment>
        <translation>první řádek není hlavičkou souboru série (%1) ani souboru měření jednoho běhu (%2)</translation>
    </message>
    <message>
        <source>počet polí je %1, má byť %2</source>
        <extracomment>%1: the fields on this line, %2: the fields a line must have</extracomment>
        <translation>počet polí je %1, má být %2</translation>
    </message>
    <message>
        <source>Riadok %1: %2.</source>
        <extracomment>%1: the line&apos;s number, %2: why the file is refused (lower case, no full stop)</extracomment>
        <translation>Řádek %1: %2.</translation>
    </message>
    <message>
        <source>oneskorenie alebo rozptyl ruky sa v behu mení</source>
        <translation>zpoždění nebo rozptyl ruky se v běhu mění</translation>
    </message>
    <message>
        <source>pole %1 „%2“ má byť pri behu druhu %3 prázdne</source>
        <extracomment>%1: a column&apos;s name in the file, %2: its field as the file has it, %3: the run&apos;s kind as the file has it (model or real)</extracomment>
        <translation>pole %1 „%2“ má být u běhu druhu %3 prázdné</translation>
    </message>
    <message>
        <source>medzičas %1 s nie je neskôr ako %2 s</source>
        <extracomment>%1: the time on this line, %2: the time on the line before, both as the file has them</extracomment>
        <translation>mezičas %1 s není později než %2 s</translation>
    </message>
    <message>
        <source>beh %1 má viac ako %2 časov</source>
        <extracomment>%1: the run&apos;s number, %2: the most times a real pendulum&apos;s run may have (1 000)</extracomment>
        <translation>běh %1 má více než %2 časů</translation>
    </message>
    <message>
        <source>čas %1 periód je nulový</source>
        <translation>čas %1 period je nulový</translation>
    </message>
    <message>
        <source>údaje skutočného kyvadla sa v behu menia</source>
        <translation>údaje skutečného kyvadla se v běhu mění</translation>
    </message>
    <message>
        <source>neistota dĺžky %1 cm je väčšia ako dĺžka %2 cm</source>
        <extracomment>%1: the length&apos;s uncertainty, %2: the length, both in cm as the file has them</extracomment>
        <translation>nejistota délky %1 cm je větší než délka %2 cm</translation>
    </message>
    <message>
        <source>amplitúda %1° nie je v rozsahu 0 až 90°</source>
        <extracomment>%1: the amplitude in the file, in degrees</extracomment>
        <translation>amplituda %1° není v rozsahu 0 až 90°</translation>
    </message>
    <message>
        <source>počet periód %1 nie je v rozsahu 1 až %2</source>
        <extracomment>%1: the number of periods one time spans, as the file has it, %2: the most it may be (1 000)</extracomment>
        <translation>počet period %1 není v rozsahu 1 až %2</translation>
    </message>
    <message>
        <source>skupina „%1“ je dlhšia ako %2 znakov alebo má riadiace znaky</source>
        <extracomment>%1: the group&apos;s name as the file has it, %2: the most characters it may have</extracomment>
        <translation>skupina „%1“ je delší než %2 znaků nebo má řídicí znaky</translation>
    </message>
    <message>
        <source>pole kind „%1“ má byť model alebo real</source>
        <extracomment>%1: the field as the file has it; model and real are the words the file must hold</extracomment>
        <translation>pole kind „%1“ má být model nebo real</translation>
    </message>
    <message>
        <source>skupina „%1“ sa začína znakom, ktorý tabuľkový procesor číta ako vzorec</source>
        <extracomment>%1: the group&apos;s name as the file has it</extracomment>
        <translation>skupina „%1“ začíná znakem, který tabulkový procesor čte jako vzorec</translation>
    </message>
    <message>
        <source>prvý medzičas behu nemôže byť vynechaný</source>
        <translation>první mezičas běhu nemůže být vynechán</translation>
    </message>
    <message>
        <source>stav pri štarte sa v behu mení</source>
        <translation>stav při startu se v běhu mění</translation>
    </message>
    <message>
        <source>beh %1 vynecháva všetky svoje časy</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>běh %1 vynechává všechny své časy</translation>
    </message>
</context>
<context>
    <name>SeriesGraph</name>
    <message>
        <source>Graf závislosti T² od L</source>
        <translation>Graf závislosti T² na L</translation>
    </message>
    <message>
        <source>Graf T/T₀ proti amplitúde</source>
        <translation>Graf závislosti T/T₀ na amplitudě</translation>
    </message>
</context>
<context>
    <name>SeriesLegend</name>
    <message>
        <source>behy: T² ± u(T²)</source>
        <translation>běhy: T² ± u(T²)</translation>
    </message>
    <message>
        <source>priamka T² = b·L cez počiatok</source>
        <translation>přímka T² = b·L počátkem</translation>
    </message>
    <message>
        <source>behy: T/T₀ ± u</source>
        <translation>běhy: T/T₀ ± u</translation>
    </message>
    <message>
        <source>presná T/T₀</source>
        <translation>přesná T/T₀</translation>
    </message>
    <message>
        <source>skutočné kyvadlo: T² ± u(T²)</source>
        <translation>skutečné kyvadlo: T² ± u(T²)</translation>
    </message>
    <message>
        <source>skutočné kyvadlo: T/T₀ ± u</source>
        <translation>skutečné kyvadlo: T/T₀ ± u</translation>
    </message>
</context>
<context>
    <name>SeriesReport</name>
    <message>
        <source>cez horný bod</source>
        <extracomment>Stands in a table cell instead of a number: the pendulum goes round</extracomment>
        <translation>přes horní bod</translation>
    </message>
    <message>
        <source>na separatrici</source>
        <extracomment>Stands in a table cell instead of a number: it just reaches the top</extracomment>
        <translation>na separatrixu</translation>
    </message>
    <message>
        <source>v pokoji</source>
        <extracomment>Stands in a table cell instead of a number: the pendulum does not swing</extracomment>
        <translation>v klidu</translation>
    </message>
    <message>
        <source>beh</source>
        <extracomment>The table&apos;s column of the runs&apos; numbers</extracomment>
        <translation>běh</translation>
    </message>
    <message>
        <source>odchýlka [%]</source>
        <extracomment>The table&apos;s column of T&apos;s deviation from T(θₘ), in per cent</extracomment>
        <translation>odchylka [%]</translation>
    </message>
    <message>
        <source>vo výpočte</source>
        <extracomment>The table&apos;s column of check boxes: the run takes part in the fits</extracomment>
        <translation>ve výpočtu</translation>
    </message>
    <message>
        <source>áno</source>
        <extracomment>The copied table&apos;s word for a run in the fits</extracomment>
        <translation>ano</translation>
    </message>
    <message>
        <source>nie</source>
        <extracomment>The copied table&apos;s word for a run left out of the fits</extracomment>
        <translation>ne</translation>
    </message>
    <message>
        <source>Kyvadlo prechádza cez horný bod a točí sa dokola: nemá periódu kmitu, preto sa do výpočtu nepočíta.</source>
        <translation>Kyvadlo prochází horním bodem a točí se dokola: nemá periodu kmitu, proto se do výpočtu nepočítá.</translation>
    </message>
    <message>
        <source>Kyvadlo práve vystúpi do horného bodu: perióda je nekonečná, preto sa do výpočtu nepočíta.</source>
        <translation>Kyvadlo vystoupá přesně do horního bodu: perioda je nekonečná, proto se do výpočtu nepočítá.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: nekmitá, preto sa do výpočtu nepočíta.</source>
        <translation>Kyvadlo visí v klidu: nekmitá, proto se do výpočtu nepočítá.</translation>
    </message>
    <message>
        <source>Plná čiara: presná perióda T/T₀ = 1/AGM(1, cos(θₘ/2)); prerušovaná: 1 + θₘ²/16 (θₘ v radiánoch).</source>
        <translation>Plná čára: přesná perioda T/T₀ = 1/AGM(1, cos(θₘ/2)); přerušovaná: 1 + θₘ²/16 (θₘ v radiánech).</translation>
    </message>
    <message>
        <source>Žiadny beh vo výpočte ešte nekmitá s nameranou periódou.</source>
        <translation>Žádný běh ve výpočtu zatím nekmitá s naměřenou periodou.</translation>
    </message>
    <message>
        <source>Beh %1: θₘ = %2°, T/T₀ = %3, od krivky %4 u</source>
        <extracomment>%1: the run&apos;s number, %4: the point&apos;s distance from the curve in multiples of its uncertainty u</extracomment>
        <translation>Běh %1: θₘ = %2°, T/T₀ = %3, od křivky %4 u</translation>
    </message>
    <message>
        <source>Beh %1: θₘ = %2°, T/T₀ = %3</source>
        <extracomment>%1: the run&apos;s number</extracomment>
        <translation>Běh %1: θₘ = %2°, T/T₀ = %3</translation>
    </message>
    <message>
        <source>Na priamku treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo výpočte: zatiaľ nie je žiadny.</source>
        <translation>Pro přímku jsou třeba alespoň dva běhy s různou délkou, které kmitají a jsou ve výpočtu: zatím není žádný.</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia viac (w = 1/u(T²)²):</source>
        <translation>Přímka T² = b·L procházející počátkem, proložená body, přesnější běhy váží víc (w = 1/u(T²)²):</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou (niektorý beh má menej ako dva intervaly, teda bez u(T)):</source>
        <translation>Přímka T² = b·L procházející počátkem, proložená body, všechny běhy se stejnou vahou (některý běh má méně než dva intervaly, tedy bez u(T)):</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou (niektorý beh má všetky intervaly rovnaké, u(T) = 0):</source>
        <translation>Přímka T² = b·L procházející počátkem, proložená body, všechny běhy se stejnou vahou (některý běh má všechny intervaly stejné, u(T) = 0):</translation>
    </message>
    <message>
        <source>Odchýlka od 9.80665 m/s²: %1 % = %2 u(g)</source>
        <extracomment>%1: in per cent, %2: in multiples of g&apos;s uncertainty u(g)</extracomment>
        <translation>Odchylka od 9.80665 m/s²: %1 % = %2 u(g)</translation>
    </message>
    <message>
        <source>Odchýlka od 9.80665 m/s²: %1 %</source>
        <extracomment>%1: in per cent</extracomment>
        <translation>Odchylka od 9.80665 m/s²: %1 %</translation>
    </message>
    <message>
        <source>u(b) z neistôt behov; zhoda s priamkou χ²/ν = %1 (priemerný štvorec odchýlky bodu od priamky meranej jeho neistotou; okolo 1: neistoty vysvetľujú rozptyl bodov)</source>
        <translation>u(b) z nejistot běhů; shoda s přímkou χ²/ν = %1 (průměrný čtverec odchylky bodu od přímky měřené jeho nejistotou; kolem 1: nejistoty vysvětlují rozptyl bodů)</translation>
    </message>
    <message>
        <source>u(b) z neistôt behov.</source>
        <translation>u(b) z nejistot běhů.</translation>
    </message>
    <message numerus="yes">
        <source>u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).</source>
        <extracomment>%n: the degrees of freedom, the number of points less one</extracomment>
        <translation>
            <numerusform>u(b) z rozptylu bodů kolem přímky (%n stupeň volnosti).</numerusform>
            <numerusform>u(b) z rozptylu bodů kolem přímky (%n stupně volnosti).</numerusform>
            <numerusform>u(b) z rozptylu bodů kolem přímky (%n stupňů volnosti).</numerusform>
        </translation>
    </message>
    <message>
        <source>S korekciou na amplitúdu (T delené T(θₘ)/T₀): g = %1, odchýlka %2 %</source>
        <extracomment>%1: g with its uncertainty and unit, %2: its deviation in per cent</extracomment>
        <translation>S korekcí na amplitudu (T děleno T(θₘ)/T₀): g = %1, odchylka %2 %</translation>
    </message>
    <message>
        <source>Vplyv amplitúdy na g: %1 %.</source>
        <extracomment>%1: in per cent</extracomment>
        <translation>Vliv amplitudy na g: %1 %.</translation>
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
        <translation>vážený</translation>
    </message>
    <message>
        <source>nevážený</source>
        <translation>nevážený</translation>
    </message>
    <message>
        <source>odchýlka g [%]</source>
        <translation>odchylka g [%]</translation>
    </message>
    <message>
        <source>b s absolútnym členom [s²/m]</source>
        <translation>b s absolutním členem [s²/m]</translation>
    </message>
    <message>
        <source>u(b) s absolútnym členom [s²/m]</source>
        <translation>u(b) s absolutním členem [s²/m]</translation>
    </message>
    <message>
        <source>g s korekciou na amplitúdu [m/s²]</source>
        <translation>g s korekcí na amplitudu [m/s²]</translation>
    </message>
    <message>
        <source>u(g) s korekciou [m/s²]</source>
        <translation>u(g) s korekcí [m/s²]</translation>
    </message>
    <message>
        <source>vplyv amplitúdy na g [%]</source>
        <translation>vliv amplitudy na g [%]</translation>
    </message>
    <message>
        <source>presná T/T₀</source>
        <extracomment>The copied results: the column of the exact period ratio</extracomment>
        <translation>přesná T/T₀</translation>
    </message>
    <message>
        <source>odchýlka [u]</source>
        <extracomment>The copied results: the column of the deviation from the exact ratio in multiples of its uncertainty u</extracomment>
        <translation>odchylka [u]</translation>
    </message>
    <message>
        <source>T = %1 s sa od T(θₘ) = %2 s líši o %3 %, viac ako %4 %: kyvadlo s touto dĺžkou a amplitúdou tak nekmitá. Chýba asi meranie alebo je zlé p.</source>
        <extracomment>%1: the run&apos;s period T in s, %2: the period T(θₘ) its pendulum has, %3: how far T is from it in per cent (signed), %4: the limit in per cent</extracomment>
        <translation>T = %1 s se od T(θₘ) = %2 s liší o %3 %, více než %4 %: kyvadlo s touto délkou a amplitudou tak nekmitá. Asi chybí měření, nebo je špatné p.</translation>
    </message>
    <message>
        <source>Medzi dvoma meraniami je %1 dňa, dlhšie, ako hodiny behu vôbec namerajú (%2 dňa): súbor bol asi upravený.</source>
        <extracomment>%1: the longest time between two readings in days, %2: the most the run&apos;s clock can count between two readings, in days</extracomment>
        <translation>Mezi dvěma měřeními je %1 dne, déle, než hodiny běhu vůbec naměří (%2 dne): soubor byl asi upraven.</translation>
    </message>
    <message>
        <source>Priemerný interval medzi susednými meraniami.</source>
        <translation>Průměrný interval mezi sousedními měřeními.</translation>
    </message>
    <message>
        <source>Perióda: sklon priamky preloženej časmi meraní podľa ich poradia (t = t₀ + k·Δt), delený p.</source>
        <translation>Perioda: sklon přímky proložené časy měření podle jejich pořadí (t = t₀ + k·Δt), dělený p.</translation>
    </message>
    <message>
        <source>Neistota periódy zo sklonu priamky. Rozptyl jedného merania je spoločný pre všetky behy vo výpočte (jedna ruka), nikdy nie menší ako 10 ms/√12, ktoré dovolia hodiny.</source>
        <translation>Nejistota periody ze sklonu přímky. Rozptyl jednoho měření je společný pro všechny běhy ve výpočtu (jedna ruka), nikdy ne menší než 10 ms/√12, které dovolí hodiny.</translation>
    </message>
    <message>
        <source>χ²/ν je oveľa menšie ako 1: body ležia bližšie pri priamke, ako ich neistoty hovoria, neistoty sú asi nadhodnotené.</source>
        <translation>χ²/ν je mnohem menší než 1: body leží blíž u přímky, než říkají jejich nejistoty; nejistoty jsou asi nadhodnocené.</translation>
    </message>
    <message>
        <source>χ²/ν je oveľa väčšie ako 1: body sa od priamky odchyľujú viac, ako ich neistoty vysvetlia; niektorý beh má chybu, ktorú u(T) nezachytí (dĺžka, zlé p, vynechané meranie).</source>
        <translation>χ²/ν je mnohem větší než 1: body se od přímky odchylují víc, než vysvětlí jejich nejistoty; některý běh má chybu, kterou u(T) nezachytí (délka, špatné p, vynechané měření).</translation>
    </message>
    <message numerus="yes">
        <source>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n behov) dáva u(g) = %2 m/s².</source>
        <extracomment>%n: the runs the scatter is pooled over, %1: the scatter of one reading in s, %2: the uncertainty of g it gives, in m/s²</extracomment>
        <translation>
            <numerusform>Rozptyl jednoho měření ruky σ = %1 s (z odchylek měření od přímky, společně za %n běh) dává u(g) = %2 m/s².</numerusform>
            <numerusform>Rozptyl jednoho měření ruky σ = %1 s (z odchylek měření od přímky, společně za %n běhy) dává u(g) = %2 m/s².</numerusform>
            <numerusform>Rozptyl jednoho měření ruky σ = %1 s (z odchylek měření od přímky, společně za %n běhů) dává u(g) = %2 m/s².</numerusform>
        </translation>
    </message>
    <message>
        <source>oneskorenie [s]</source>
        <extracomment>The table&apos;s column of the hand&apos;s mean lag behind the bob&apos;s real moments</extracomment>
        <translation>zpoždění [s]</translation>
    </message>
    <message>
        <source>rozptyl [s]</source>
        <extracomment>The table&apos;s column of the scatter of the hand&apos;s lag</extracomment>
        <translation>rozptyl [s]</translation>
    </message>
    <message>
        <source>O koľko priemerne stlačenia Meraj prišli po okamihoch, keď kyvadlo naozaj prešlo (záporné: pred nimi): sústavná chyba ruky, v intervaloch sa ruší.</source>
        <translation>O kolik v průměru stisknutí Meraj přišla po okamžicích, kdy kyvadlo opravdu prošlo (záporné: před nimi): soustavná chyba ruky, v intervalech se ruší.</translation>
    </message>
    <message>
        <source>Smerodajná odchýlka stlačení od ich okamihov: náhodná chyba ruky, z ktorej je u(T).</source>
        <translation>Směrodatná odchylka stisknutí od jejich okamžiků: náhodná chyba ruky, ze které je u(T).</translation>
    </message>
    <message>
        <source>Oneskorenie a rozptyl ruky má len beh nameraný v Torvele: z jeho záznamu pohybu sa vie, kedy kyvadlo naozaj prešlo, a súbor série ich potom uchová. Nemá ich beh zo súboru jedného behu ani zo staršieho súboru, beh s menej ako tromi meraniami a beh, ktorého merania sa nedržia prechodov ani bodov obratu.</source>
        <translation>Zpoždění a rozptyl ruky má jen běh naměřený v Torvele: z jeho záznamu pohybu se ví, kdy kyvadlo opravdu prošlo, a soubor série je pak uchová. Nemá je běh ze souboru jednoho běhu ani ze staršího souboru, běh s méně než třemi měřeními ani běh, jehož měření se nedrží průchodů ani bodů obratu.</translation>
    </message>
    <message>
        <source>σ merania ruky [s]</source>
        <extracomment>The copied results: the hand&apos;s scatter of one reading, pooled over the runs</extracomment>
        <translation>σ měření ruky [s]</translation>
    </message>
    <message>
        <source>druh</source>
        <extracomment>The table&apos;s column that says whether a run is the model&apos;s or a real pendulum&apos;s</extracomment>
        <translation>druh</translation>
    </message>
    <message>
        <source>Neistota dĺžky skutočného kyvadla, ako ju odčítal meter. Dĺžka modelu je presná.</source>
        <translation>Nejistota délky skutečného kyvadla, jak ji odečetl metr. Délka modelu je přesná.</translation>
    </message>
    <message>
        <source>Beh modelu v Torvele, alebo skutočné kyvadlo merané stopkami (a skupina, ktorá ho merala).</source>
        <translation>Běh modelu v Torvele, nebo skutečné kyvadlo měřené stopkami (a skupina, která ho měřila).</translation>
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
        <translation>skutečné</translation>
    </message>
    <message>
        <source>skutočné: %1</source>
        <extracomment>The kind of a run of a real pendulum, %1: the group that measured it</extracomment>
        <translation>skutečné: %1</translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes</extracomment>
        <translation>
            <numerusform>Ve výpočtu je %n skutečné měření (prázdný kroužek v grafu).</numerusform>
            <numerusform>Ve výpočtu jsou %n skutečná měření (prázdné kroužky v grafu).</numerusform>
            <numerusform>Ve výpočtu je %n skutečných měření (prázdné kroužky v grafu).</numerusform>
        </translation>
    </message>
    <message>
        <source>Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: časy %3 periód zo stopiek. T = priemer / N, u(T) zo smerodajnej odchýlky priemeru.</source>
        <extracomment>%1: the length with its uncertainty, %2: the estimated amplitude in degrees, %3: the periods one time spans (N)</extracomment>
        <translation>Skutečné kyvadlo L = %1, odhadnutá amplituda %2°: časy %3 period ze stopek. T = průměr / N, u(T) ze směrodatné odchylky průměru.</translation>
    </message>
    <message>
        <source>Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: medzičasy stopiek. T a u(T) zo sklonu priamky medzičasov, ako pri behu modelu.</source>
        <extracomment>%1: the length with its uncertainty, %2: the estimated amplitude in degrees</extracomment>
        <translation>Skutečné kyvadlo L = %1, odhadnutá amplituda %2°: mezičasy stopek. T a u(T) ze sklonu přímky mezičasů, jako u běhu modelu.</translation>
    </message>
    <message>
        <source>Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia viac; chyba nameranej dĺžky posúva bod nabok, čo priamka vidí ako chybu b·u(L) v T², preto w = 1/(u(T²)² + (b·u(L))²) a výpočet sa s novým b opakuje, kým sa b nemení:</source>
        <translation>Přímka T² = b·L procházející počátkem, proložená body, přesnější běhy váží více; chyba naměřené délky posouvá bod do strany, což přímka vidí jako chybu b·u(L) v T², proto w = 1/(u(T²)² + (b·u(L))²) a výpočet se s novým b opakuje, dokud se b nemění:</translation>
    </message>
    <message>
        <source>g s absolútnym členom [m/s²]</source>
        <translation>g s absolutním členem [m/s²]</translation>
    </message>
    <message>
        <source>u(g) s absolútnym členom [m/s²]</source>
        <translation>u(g) s absolutním členem [m/s²]</translation>
    </message>
    <message>
        <source>jedna dĺžka, bez priamky</source>
        <translation>jedna délka, bez přímky</translation>
    </message>
    <message>
        <source>σ stopiek: %1, %2 [s]</source>
        <extracomment>The copied results: a real pendulum&apos;s scatter of one time, pooled over the runs of a group timed alike; %1: the group, %2: how (N periods or laps)</extracomment>
        <translation>σ stopek: %1, %2 [s]</translation>
    </message>
    <message>
        <source>medzičasy</source>
        <translation>mezičasy</translation>
    </message>
    <message>
        <source>Vo výpočte je jeden beh: g z jeho dĺžky a periódy, g = 4π²L/T², bez priamky.</source>
        <translation>Ve výpočtu je jeden běh: g z jeho délky a periody, g = 4π²L/T², bez přímky.</translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>%n běh ve výpočtu má jednu délku: T je jeho průměr vážený 1/u(T)², g = 4π²L/T², bez přímky.</numerusform>
            <numerusform>Všechny %n běhy ve výpočtu mají stejnou délku: T je jejich průměr vážený 1/u(T)², g = 4π²L/T², bez přímky.</numerusform>
            <numerusform>Všech %n běhů ve výpočtu má stejnou délku: T je jejich průměr vážený 1/u(T)², g = 4π²L/T², bez přímky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer s neistotou z ich rozptylu, g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>%n běh ve výpočtu má jednu délku: T je jeho průměr s nejistotou z jeho rozptylu, g = 4π²L/T², bez přímky.</numerusform>
            <numerusform>Všechny %n běhy ve výpočtu mají stejnou délku: T je jejich průměr s nejistotou z jejich rozptylu, g = 4π²L/T², bez přímky.</numerusform>
            <numerusform>Všech %n běhů ve výpočtu má stejnou délku: T je jejich průměr s nejistotou z jejich rozptylu, g = 4π²L/T², bez přímky.</numerusform>
        </translation>
    </message>
    <message>
        <source>L = %1, T = %2</source>
        <extracomment>%1: the length with its uncertainty, %2: the period with its uncertainty</extracomment>
        <translation>L = %1, T = %2</translation>
    </message>
    <message>
        <source>u(g) sa nedá určiť: beh nemá u(T).</source>
        <translation>u(g) nelze určit: běh nemá u(T).</translation>
    </message>
    <message>
        <source>S absolútnym členom T² = a + b·L: a = %1, b = %2, g = 4π²/b = %3</source>
        <extracomment>%1: the intercept a, %2: the slope b, %3: g = 4π²/b of this fit, each with its uncertainty and unit</extracomment>
        <translation>S absolutním členem T² = a + b·L: a = %1, b = %2, g = 4π²/b = %3</translation>
    </message>
    <message>
        <source>Člen a je od 0 ďalej ako 2·u(a): to ukazuje na sústavnú chybu v meraní dĺžky (napríklad dĺžka meraná po okraj závažia, nie po jeho stred).</source>
        <translation>Člen a je od 0 dál než 2·u(a): to ukazuje na soustavnou chybu v měření délky (například délka měřená k okraji závaží, ne k jeho středu).</translation>
    </message>
    <message>
        <source>Člen a sa s 0 zhoduje v rámci 2·u(a): priamka cez počiatok stačí.</source>
        <translation>Člen a se shoduje s 0 v rámci 2·u(a): přímka počátkem stačí.</translation>
    </message>
    <message>
        <source>bez skupiny</source>
        <translation>bez skupiny</translation>
    </message>
    <message>
        <source>skupina %1</source>
        <translation>skupina %1</translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</source>
        <extracomment>%1: the group, %2: the periods one time spans (N), %3: the scatter of one time in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Skutečná kyvadla (%1, časy %2 period): rozptyl jednoho času σ = %3 s, společný z opakování %n běhu (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</numerusform>
            <numerusform>Skutečná kyvadla (%1, časy %2 period): rozptyl jednoho času σ = %3 s, společný z opakování %n běhů (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</numerusform>
            <numerusform>Skutečná kyvadla (%1, časy %2 period): rozptyl jednoho času σ = %3 s, společný z opakování %n běhů (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.</source>
        <extracomment>%1: the group, %2: the scatter of one lap reading in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Skutečná kyvadla (%1, mezičasy): rozptyl jednoho mezičasu σ = %2 s, společný z odchylek od přímek %n běhu (jedna ruka, jedny stopky); každý z nich má u(T) ze sklonu své přímky s tímto σ.</numerusform>
            <numerusform>Skutečná kyvadla (%1, mezičasy): rozptyl jednoho mezičasu σ = %2 s, společný z odchylek od přímek %n běhů (jedna ruka, jedny stopky); každý z nich má u(T) ze sklonu své přímky s tímto σ.</numerusform>
            <numerusform>Skutečná kyvadla (%1, mezičasy): rozptyl jednoho mezičasu σ = %2 s, společný z odchylek od přímek %n běhů (jedna ruka, jedny stopky); každý z nich má u(T) ze sklonu své přímky s tímto σ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Vynechané medzičasy (nie sú v T): %1 s</source>
        <translation>Vynechané mezičasy (nejsou v T): %1 s</translation>
    </message>
    <message>
        <source>Vynechané časy (nie sú v T): %1 s</source>
        <translation>Vynechané časy (nejsou v T): %1 s</translation>
    </message>
    <message>
        <source>Rozptyl jedného času σ = %1 s je spoločný pre behy tejto skupiny merané rovnako (jedna ruka, jedny stopky), nie len z vlastných časov behu.</source>
        <extracomment>%1: the scatter of one time in s, pooled over the runs of a group timed alike</extracomment>
        <translation>Rozptyl jednoho času σ = %1 s je společný pro běhy této skupiny měřené stejně (jedna ruka, jedny stopky), ne jen z vlastních časů běhu.</translation>
    </message>
    <message>
        <source>Preto sa pri otváraní súboru nezaradí do výpočtu; zaškrtni ho, len ak sú jeho časy naozaj správne.</source>
        <translation>Proto se při otevírání souboru nezařadí do výpočtu; zaškrtni ho, jen pokud jsou jeho časy opravdu správné.</translation>
    </message>
    <message>
        <source>Či platí model, priamka T² = b·L cez počiatok, ukáže až druhá dĺžka: treba zmerať beh s inou dĺžkou kyvadla.</source>
        <translation>Zda platí model, přímka T² = b·L procházející počátkem, ukáže až druhá délka: je třeba změřit běh s jinou délkou kyvadla.</translation>
    </message>
    <message>
        <source>Beh %1, model, L = %2 cm: časy stlačení Meraj od prvého, t [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm</extracomment>
        <translation>Běh %1, model, L = %2 cm: časy stisknutí Měř od prvního, t [s]</translation>
    </message>
    <message>
        <source>Beh %1, skutočné kyvadlo, L = %2 cm: časy %3 periód zo stopiek [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm, %3: the periods one time spans (N)</extracomment>
        <translation>Běh %1, skutečné kyvadlo, L = %2 cm: časy %3 period ze stopek [s]</translation>
    </message>
    <message>
        <source>Beh %1, skutočné kyvadlo, L = %2 cm: medzičasy stopiek [s]</source>
        <extracomment>%1: the run&apos;s number, %2: its length in cm</extracomment>
        <translation>Běh %1, skutečné kyvadlo, L = %2 cm: mezičasy stopek [s]</translation>
    </message>
    <message>
        <source>(v zátvorkách čas, ktorý sme vynechali z výpočtu)</source>
        <translation>(v závorkách čas, který jsme vynechali z výpočtu)</translation>
    </message>
    <message>
        <source>(v zátvorkách medzičas, ktorým končí interval, ktorý sme vynechali z výpočtu)</source>
        <translation>(v závorkách mezičas, kterým končí interval, který jsme vynechali z výpočtu)</translation>
    </message>
    <message>
        <source>č.</source>
        <extracomment>The column of a times table&apos;s rows: which times of the run each row holds</extracomment>
        <translation>č.</translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes besides the model&apos;s</extracomment>
        <translation>
            <numerusform>Ve výpočtu jsou spolu běhy modelu (plné body) a %n skutečné měření (prázdný kroužek); výpočet jen z jednoho druhu: odškrtni druhý ve výpočtu.</numerusform>
            <numerusform>Ve výpočtu jsou spolu běhy modelu (plné body) a %n skutečná měření (prázdné kroužky); výpočet jen z jednoho druhu: odškrtni druhý ve výpočtu.</numerusform>
            <numerusform>Ve výpočtu jsou spolu běhy modelu (plné body) a %n skutečných měření (prázdné kroužky); výpočet jen z jednoho druhu: odškrtni druhý ve výpočtu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>Séria meraní</source>
        <translation>Série měření</translation>
    </message>
    <message>
        <source>Behy série</source>
        <translation>Běhy série</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>g z dĺžky kyvadla</source>
        <translation>g z délky kyvadla</translation>
    </message>
    <message>
        <source>Perióda a amplitúda</source>
        <translation>Perioda a amplituda</translation>
    </message>
    <message>
        <source>Otvoriť…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Uložiť sériu…</source>
        <translation>Uložit sérii…</translation>
    </message>
    <message>
        <source>Kopírovať</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Uložiť graf…</source>
        <translation>Uložit graf…</translation>
    </message>
    <message>
        <source>Pridať behy zo súborov CSV (Ctrl+O)</source>
        <translation>Přidat běhy ze souborů CSV (Ctrl+O)</translation>
    </message>
    <message>
        <source>Celú sériu do jedného súboru CSV (Ctrl+S)</source>
        <translation>Celou sérii do jednoho souboru CSV (Ctrl+S)</translation>
    </message>
    <message>
        <source>Tabuľka a výsledky výpočtu do schránky (Ctrl+C)</source>
        <translation>Tabulka a výsledky výpočtu do schránky (Ctrl+C)</translation>
    </message>
    <message>
        <source>Ú&amp;loha:</source>
        <translation>Ú&amp;loha:</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Séria má neuložené zmeny. Uložiť ju?</source>
        <translation>Série obsahuje neuložené změny. Uložit ji?</translation>
    </message>
    <message>
        <source>Nová, prázdna séria.</source>
        <translation>Nová, prázdná série.</translation>
    </message>
    <message>
        <source>Otvoriť sériu alebo merania</source>
        <translation>Otevřít sérii nebo měření</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Všetky súbory (*)</source>
        <extracomment>File types of the open dialog: keep each pattern in parentheses and the ;; between</extracomment>
        <translation>CSV (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Uložiť sériu</source>
        <translation>Uložit sérii</translation>
    </message>
    <message>
        <source>Séria uložená do %1.</source>
        <extracomment>%1: the file&apos;s name</extracomment>
        <translation>Série uložena do %1.</translation>
    </message>
    <message>
        <source>Pridané behy zo súborov: %1.</source>
        <translation>Přidáno běhů ze souborů: %1.</translation>
    </message>
    <message>
        <source>Uložiť graf ako PNG</source>
        <translation>Uložit graf jako PNG</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type of the save dialog: keep the pattern in parentheses</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Tabuľka a výsledky sú v schránke.</source>
        <translation>Tabulka a výsledky jsou ve schránce.</translation>
    </message>
    <message numerus="yes">
        <source>Odstránené behy: %n (Ctrl+Z ich vráti).</source>
        <extracomment>%n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>Odstraněn %n běh (Ctrl+Z jej vrátí).</numerusform>
            <numerusform>Odstraněny %n běhy (Ctrl+Z je vrátí).</numerusform>
            <numerusform>Odstraněno %n běhů (Ctrl+Z je vrátí).</numerusform>
        </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>seria.csv</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>serie.csv</translation>
    </message>
    <message>
        <source>seria-g.png</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>serie-g.png</translation>
    </message>
    <message>
        <source>seria-amplituda.png</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>serie-amplituda.png</translation>
    </message>
    <message numerus="yes">
        <source>Preskočené behy, ktoré už v sérii sú: %n.</source>
        <extracomment>%n: how many runs of the opened files were left out, being in the series already</extracomment>
        <translation>
            <numerusform>Přeskočen %n běh, který už v sérii je.</numerusform>
            <numerusform>Přeskočeny %n běhy, které už v sérii jsou.</numerusform>
            <numerusform>Přeskočeno %n běhů, které už v sérii jsou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mimo výpočtu pre nepravdepodobné časy: %n (dôvod ukáže myš nad riadkom).</source>
        <extracomment>%n: how many runs of the opened files were left out of the calculation</extracomment>
        <translation>
            <numerusform>%n běh mimo výpočet kvůli nepravděpodobným časům (důvod ukáže myš nad řádkem).</numerusform>
            <numerusform>%n běhy mimo výpočet kvůli nepravděpodobným časům (důvod ukáže myš nad řádkem).</numerusform>
            <numerusform>%n běhů mimo výpočet kvůli nepravděpodobným časům (důvod ukáže myš nad řádkem).</numerusform>
        </translation>
    </message>
    <message>
        <source>Protokol…</source>
        <translation>Protokol…</translation>
    </message>
    <message>
        <source>Laboratórny protokol ako ODT, PDF alebo na papier (Ctrl+P)</source>
        <translation>Laboratorní protokol jako ODT, PDF nebo na papír (Ctrl+P)</translation>
    </message>
    <message>
        <source>Úloha g z dĺžky &amp;kyvadla</source>
        <translation>Úloha g z délky &amp;kyvadla</translation>
    </message>
    <message>
        <source>Úloha perióda a &amp;amplitúda</source>
        <translation>Úloha perioda a &amp;amplituda</translation>
    </message>
    <message>
        <source>&amp;Graf</source>
        <translation>&amp;Graf</translation>
    </message>
    <message>
        <source>protokol-seria</source>
        <extracomment>The file name the save dialog proposes: ASCII letters only.</extracomment>
        <translation>protokol-serie</translation>
    </message>
    <message>
        <source>Pridať skutočné meranie…</source>
        <translation>Přidat skutečné měření…</translation>
    </message>
    <message>
        <source>Časy skutočného kyvadla zo stopiek, vedľa modelu (Ctrl+M)</source>
        <translation>Časy skutečného kyvadla ze stopek, vedle modelu (Ctrl+M)</translation>
    </message>
    <message>
        <source>Skutočné meranie je v sérii ako beh %1.</source>
        <extracomment>%1: the new run&apos;s number in the table</extracomment>
        <translation>Skutečné měření je v sérii jako běh %1.</translation>
    </message>
    <message>
        <source>Meranie sa nepridalo: séria má už %1 behov.</source>
        <extracomment>%1: the most runs a series may hold</extracomment>
        <translation>Měření se nepřidalo: série už má %1 běhů.</translation>
    </message>
    <message>
        <source>Záložná kópia neuložených behov sa nedá zapísať: %1 Keby program spadol, behy by sa stratili; ulož sériu na iné miesto.</source>
        <extracomment>%1: why the file could not be written, a sentence ending with a full stop</extracomment>
        <translation>Záložní kopii neuložených běhů nelze zapsat: %1 Kdyby program spadl, běhy by se ztratily; ulož sérii na jiné místo.</translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>%1: zvýšiť</source>
        <extracomment>A screen reader&apos;s name for the field&apos;s up arrow; %1 is the field&apos;s name.</extracomment>
        <translation>%1: zvýšit</translation>
    </message>
    <message>
        <source>%1: znížiť</source>
        <extracomment>A screen reader&apos;s name for the field&apos;s down arrow; %1 is the field&apos;s name.</extracomment>
        <translation>%1: snížit</translation>
    </message>
</context>
<context>
    <name>ThetaGraph</name>
    <message>
        <source>Graf uhla v čase</source>
        <translation>Graf úhlu v čase</translation>
    </message>
</context>
<context>
    <name>TimeSuspects</name>
    <message>
        <source>1. čas %1 s vyzerá ako dĺžka L, nie čas</source>
        <extracomment>%1: the time as read, in s; the first cell of a pasted row</extracomment>
        <translation>1. čas %1 s vypadá jako délka L, ne čas</translation>
    </message>
    <message>
        <source>%1. čas %2 s je ďaleko od ostatných (priemer %3 s; Grubbsov test, 5 %)</source>
        <extracomment>%1: the time&apos;s place in the list, %2: the time in s, %3: the others&apos; mean in s</extracomment>
        <translation>%1. čas %2 s je daleko od ostatních (průměr %3 s; Grubbsův test, 5 %)</translation>
    </message>
    <message>
        <source>%1. interval %2 s je asi %3 × obvyklý %4 s: vynechané stlačenie?</source>
        <extracomment>%1: the interval&apos;s place (1 for the first), %2: its length in s, %3: how many usual intervals it spans (2, 3 …), %4: the usual interval in s</extracomment>
        <translation>%1. interval %2 s je asi %3 × obvyklý %4 s: vynechané stisknutí?</translation>
    </message>
    <message>
        <source>%1. interval %2 s je kratší ako obvyklý %3 s: dvojité stlačenie?</source>
        <extracomment>%1: the interval&apos;s place (1 for the first), %2: its length in s, %3: the usual interval in s</extracomment>
        <translation>%1. interval %2 s je kratší než obvyklý %3 s: dvojité stisknutí?</translation>
    </message>
</context>
<context>
    <name>TimingReport</name>
    <message>
        <source>Presnosť merania sa zobrazí od troch meraní počas kyvu.</source>
        <translation>Přesnost měření se zobrazí od tří měření během kyvu.</translation>
    </message>
    <message>
        <source>Kyvadlo visí v pokoji: neprechádza dolnou polohou ani sa neobracia, a tak nie je čo merať.</source>
        <translation>Kyvadlo visí v klidu: neprochází dolní polohou ani se neobrací, a tak není co měřit.</translation>
    </message>
    <message>
        <source>Merania nesledujú prechody dolnou polohou ani body obratu: niektoré sú od najbližšieho z nich ďalej než štvrtinu času medzi nimi.</source>
        <translation>Měření nesledují průchody dolní polohou ani body obratu: některá jsou od nejbližšího z nich dál než čtvrtinu času mezi nimi.</translation>
    </message>
    <message>
        <source>prechody dolnou polohou</source>
        <translation>průchody dolní polohou</translation>
    </message>
    <message>
        <source>body obratu</source>
        <translation>body obratu</translation>
    </message>
    <message>
        <source>Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých %1 s).</source>
        <extracomment>%1 is the time between two such moments in seconds.</extracomment>
        <translation>Měření odpovídají průchodům kyvadla dolní polohou (jeden každých %1 s).</translation>
    </message>
    <message>
        <source>Merania zodpovedajú bodom obratu kyvadla (jeden každých %1 s).</source>
        <translation>Měření odpovídají bodům obratu kyvadla (jeden každých %1 s).</translation>
    </message>
    <message>
        <source>Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté neskôr. Rozptyl sa neodčíta a práve z neho je neistota u(T).</source>
        <translation>Zpoždění se v periodě odečte: každý interval začíná i končí o totéž později. Rozptyl se neodečte a právě z něj je nejistota u(T).</translation>
    </message>
    <message>
        <source>oneskorenie ruky [s]</source>
        <translation>zpoždění ruky [s]</translation>
    </message>
    <message>
        <source>podiel skorých meraní</source>
        <translation>podíl předčasných měření</translation>
    </message>
    <message>
        <source>merané okamihy</source>
        <translation>měřené okamžiky</translation>
    </message>
    <message>
        <source>Odchýlky meraní od priamky t = t₀ + k·Δt dávajú σ = %1 s na meranie: ten istý rozptyl ruky, zistený bez znalosti okamihov, keď kyvadlo naozaj prešlo.</source>
        <extracomment>%1: the scatter of one reading about the least-squares line, in s</extracomment>
        <translation>Odchylky měření od přímky t = t₀ + k·Δt dávají σ = %1 s na měření: týž rozptyl ruky, zjištěný bez znalosti okamžiků, kdy kyvadlo opravdu prošlo.</translation>
    </message>
    <message>
        <source>Interval cez dvakrát viac periód (p = %2 namiesto %1) by pri rovnakom počte meraní znížil u(T) na polovicu.</source>
        <extracomment>%1 and %2: periods one interval spans, now and twice as many</extracomment>
        <translation>Interval přes dvojnásobný počet period (p = %2 místo %1) by při stejném počtu měření snížil u(T) na polovinu.</translation>
    </message>
    <message>
        <source>Oneskorenie rástlo o %1 na meranie, a tak sa v perióde neodčíta: každý interval je o toľko dlhší.</source>
        <extracomment>%1: how much the lag changed from one reading to the next, with its uncertainty and unit</extracomment>
        <translation>Zpoždění rostlo o %1 na měření, a tak se v periodě neodečte: každý interval je o tolik delší.</translation>
    </message>
    <message>
        <source>Oneskorenie klesalo o %1 na meranie, a tak sa v perióde neodčíta: každý interval je o toľko kratší.</source>
        <translation>Zpoždění klesalo o %1 na měření, a tak se v periodě neodečte: každý interval je o tolik kratší.</translation>
    </message>
    <message>
        <source>T z meraní je preto o %1 (%2 %) dlhšia, než by bola pri stálom oneskorení.</source>
        <extracomment>%1: how much longer the period comes out, with its uncertainty and unit; %2 that as a percentage</extracomment>
        <translation>T z měření je proto o %1 (%2 %) delší, než by byla při stálém zpoždění.</translation>
    </message>
    <message>
        <source>T z meraní je preto o %1 (%2 %) kratšia, než by bola pri stálom oneskorení.</source>
        <translation>T z měření je proto o %1 (%2 %) kratší, než by byla při stálém zpoždění.</translation>
    </message>
    <message>
        <source>rozptyl ruky σ [s]</source>
        <translation>rozptyl ruky σ [s]</translation>
    </message>
    <message>
        <source>Ruka meria v priemere o %1 s neskôr (oneskorenie).</source>
        <translation>Ruka měří v průměru o %1 s později (zpoždění).</translation>
    </message>
    <message>
        <source>Ruka meria v priemere o %1 s skôr (predstih).</source>
        <translation>Ruka měří v průměru o %1 s dříve (předstih).</translation>
    </message>
    <message>
        <source>Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = %1 s; %2 % z nich prišlo skôr ako kyvadlo.</source>
        <extracomment>%1 is the standard deviation of the readings&apos; offsets in seconds, %2 a percentage.</extracomment>
        <translation>Měření jsou kolem toho rozptýlena se směrodatnou odchylkou σ = %1 s; %2 % z nich přišlo dříve než kyvadlo.</translation>
    </message>
</context>
<context>
    <name>TypedQuantity</name>
    <message>
        <source>%1 „%2“ nie je číslo.</source>
        <extracomment>%1: the field&apos;s symbol (θₘ, N), %2: the text as typed</extracomment>
        <translation>%1 „%2“ není číslo.</translation>
    </message>
    <message>
        <source>%1 musí byť od %2 do %3; %4 vyzerá ako metre — %5?</source>
        <extracomment>%1: the field&apos;s symbol (L), %2 and %3: its shortest and longest length, %4: the number as typed, %5: that number in metres, as a length in cm</extracomment>
        <translation>%1 musí být od %2 do %3; %4 vypadá jako metry — %5?</translation>
    </message>
    <message>
        <source>%1 musí byť od %2 do %3; zadané je %4.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L)), %2 and %3: its shortest and longest length, %4: the length as read from the text, in cm
----------
%1: the field&apos;s symbol (θₘ, N), %2 and %3: the least and the most it may be, %4: the number as typed</extracomment>
        <translation>%1 musí být od %2 do %3; zadáno je %4.</translation>
    </message>
    <message>
        <source>%1 musí byť celé číslo, nie %2.</source>
        <extracomment>%1: the field&apos;s symbol (N), %2: the number as typed</extracomment>
        <translation>%1 musí být celé číslo, ne %2.</translation>
    </message>
    <message>
        <source>%1 = 0: čas nuly periód nič nemeria; %1 musí byť od 1 do %2.</source>
        <extracomment>%1: the field&apos;s symbol (N): a count of periods, %2: the most it may be (1 000)</extracomment>
        <translation>%1 = 0: čas nula period nic neměří; %1 musí být od 1 do %2.</translation>
    </message>
    <message>
        <source>%1 „%2“ nie je číslo: zadaj číslo, prípadne s jednotkou mm, cm alebo m.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L)), %2: the text as typed</extracomment>
        <translation>%1 „%2“ není číslo: zadej číslo, případně s jednotkou mm, cm nebo m.</translation>
    </message>
    <message>
        <source>Zadaj %1.</source>
        <extracomment>%1: the field&apos;s symbol (L, u(L))</extracomment>
        <translation>Zadej %1.</translation>
    </message>
</context>
<context>
    <name>TypedTimes</name>
    <message>
        <source>viac ako %1 časov</source>
        <extracomment>%1: the largest number of times a list may have (1 000)</extracomment>
        <translation>více než %1 časů</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je číslo</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>%1. čas „%2“ není číslo</translation>
    </message>
    <message>
        <source>%1. čas „%2“ je mimo rozsahu</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>%1. čas „%2“ je mimo rozsah</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je kladný</source>
        <extracomment>%1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>%1. čas „%2“ není kladný</translation>
    </message>
    <message>
        <source>%1. čas „%2“ je záporný</source>
        <extracomment>A stopwatch&apos;s lap time below zero. %1: the time&apos;s place in the list (1, 2, 3 …), %2: the time as typed</extracomment>
        <translation>%1. čas „%2“ je záporný</translation>
    </message>
    <message>
        <source>%1. čas „%2“ nie je neskôr ako predchádzajúci „%3“</source>
        <extracomment>Stopwatch laps, each read later than the one before. %1: the time&apos;s place in the list (2, 3, 4 …), %2: the time as typed, %3: the time before it as typed</extracomment>
        <translation>%1. čas „%2“ není pozdější než předchozí „%3“</translation>
    </message>
    <message>
        <source>%1. čas „%2“ má desatinnú čiarku, ale %3. čas „%4“ bodku</source>
        <extracomment>%1: the place in the list (1, 2, 3 …) of the first time with a decimal mark, %2: that time as typed, %3 and %4: the same of the time with the other mark</extracomment>
        <translation>%1. čas „%2“ má desetinnou čárku, ale %3. čas „%4“ tečku</translation>
    </message>
    <message>
        <source>%1. čas „%2“ má desatinnú bodku, ale %3. čas „%4“ čiarku</source>
        <extracomment>%1: the place in the list (1, 2, 3 …) of the first time with a decimal mark, %2: that time as typed, %3 and %4: the same of the time with the other mark</extracomment>
        <translation>%1. čas „%2“ má desetinnou tečku, ale %3. čas „%4“ čárku</translation>
    </message>
    <message>
        <source>nie je zadaný žiadny čas</source>
        <translation>není zadán žádný čas</translation>
    </message>
    <message>
        <source>stopky po kolách potrebujú aspoň dva časy</source>
        <translation>stopky po kolech potřebují alespoň dva časy</translation>
    </message>
    <message>
        <source>čiarka je tu desatinná aj medzi časmi: oddeľte časy medzerou alebo bodkočiarkou</source>
        <translation>čárka je tu desetinná i mezi časy: oddělte časy mezerou nebo středníkem</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Súbor %1 sa nepodarilo otvoriť.
Systém hlási: %2</source>
        <extracomment>%1: the file&apos;s path, %2: the system&apos;s reason</extracomment>
        <translation>Soubor %1 se nepodařilo otevřít.
Systém hlásí: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť ako séria meraní.
Súbor je príliš veľký.</source>
        <extracomment>%1: the file&apos;s path</extracomment>
        <translation>Soubor %1 nelze otevřít jako sérii měření.
Soubor je příliš velký.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť ako séria meraní.
%2</source>
        <extracomment>%1: the file&apos;s path, %2: why, a sentence of its own</extracomment>
        <translation>Soubor %1 nelze otevřít jako sérii měření.
%2</translation>
    </message>
    <message>
        <source>Séria by mala viac ako %1 behov: súbory sa nepridali.</source>
        <extracomment>%1: the largest number of runs a series may have (1000)</extracomment>
        <translation>Série by měla více než %1 běhů: soubory nebyly přidány.</translation>
    </message>
</context>
</TS>
