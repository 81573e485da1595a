<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk_SK">
<context>
    <name>LabProtocol</name>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme po korekcii na amplitúdu určili %1.</source>
        <translation>
            <numerusform>Meraním periódy pri %n dĺžke kyvadla sme po korekcii na amplitúdu určili %1.</numerusform>
            <numerusform>Meraním periódy pri %n dĺžkach kyvadla sme po korekcii na amplitúdu určili %1.</numerusform>
            <numerusform>Meraním periódy pri %n dĺžkach kyvadla sme po korekcii na amplitúdu určili %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meraním periódy pri %n dĺžkach kyvadla sme určili %1.</source>
        <translation>
            <numerusform>Meraním periódy pri %n dĺžke kyvadla sme určili %1.</numerusform>
            <numerusform>Meraním periódy pri %n dĺžkach kyvadla sme určili %1.</numerusform>
            <numerusform>Meraním periódy pri %n dĺžkach kyvadla sme určili %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód</source>
        <extracomment>t̄: the mean of the times of N periods; %1: its value with its unit, %2: N, %n: how many times were taken</extracomment>
        <translation>
            <numerusform>t̄ = %1: priemer %n času, ktorý trvá N = %2 periód</numerusform>
            <numerusform>t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód</numerusform>
            <numerusform>t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>spoločný za %n behov modelu</source>
        <extracomment>%n: the model&apos;s runs the scatter of one reading is pooled over</extracomment>
        <translation>
            <numerusform>spoločný za %n beh modelu</numerusform>
            <numerusform>spoločný za %n behy modelu</numerusform>
            <numerusform>spoločný za %n behov modelu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Laboratory</name>
    <message numerus="yes">
        <source>Obnoviť sériu z minulého spustenia? (%n behov, naposledy zmenená %1)</source>
        <extracomment>%n: the runs the series held, %1: when it last changed</extracomment>
        <translation>
            <numerusform>Obnoviť sériu z minulého spustenia? (%n beh, naposledy zmenená %1)</numerusform>
            <numerusform>Obnoviť sériu z minulého spustenia? (%n behy, naposledy zmenená %1)</numerusform>
            <numerusform>Obnoviť sériu z minulého spustenia? (%n behov, naposledy zmenená %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message numerus="yes">
        <source>Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Strata energie za otáčku %1 % (priemer za %n otáčku), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
            <numerusform>Strata energie za otáčku %1 % (priemer za %n otáčky), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
            <numerusform>Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</source>
        <extracomment>%1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the share lost since the values were set (or a dash before it is known). One line under the graph: keep it about as long.</extracomment>
        <translation>
            <numerusform>Strata energie za periódu %1 % (priemer za %n periódu), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
            <numerusform>Strata energie za periódu %1 % (priemer za %n periódy), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
            <numerusform>Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesCommands</name>
    <message numerus="yes">
        <source>pridanie behov zo súborov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs came from the files</extracomment>
        <translation>
            <numerusform>pridanie %n behu zo súborov</numerusform>
            <numerusform>pridanie %n behov zo súborov</numerusform>
            <numerusform>pridanie %n behov zo súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>odstránenie behov: %n</source>
        <extracomment>What Undo takes back, after &quot;Undo:&quot;; %n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>odstránenie %n behu</numerusform>
            <numerusform>odstránenie %n behov</numerusform>
            <numerusform>odstránenie %n behov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesReport</name>
    <message numerus="yes">
        <source>u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).</source>
        <extracomment>%n: the degrees of freedom, the number of points less one</extracomment>
        <translation>
            <numerusform>u(b) z rozptylu bodov okolo priamky (%n stupeň voľnosti).</numerusform>
            <numerusform>u(b) z rozptylu bodov okolo priamky (%n stupne voľnosti).</numerusform>
            <numerusform>u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n behov) dáva u(g) = %2 m/s².</source>
        <extracomment>%n: the runs the scatter is pooled over, %1: the scatter of one reading in s, %2: the uncertainty of g it gives, in m/s²</extracomment>
        <translation>
            <numerusform>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n beh) dáva u(g) = %2 m/s².</numerusform>
            <numerusform>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n behy) dáva u(g) = %2 m/s².</numerusform>
            <numerusform>Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, spoločne za %n behov) dáva u(g) = %2 m/s².</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes</extracomment>
        <translation>
            <numerusform>Vo výpočte je %n skutočné meranie (prázdny krúžok v grafe).</numerusform>
            <numerusform>Vo výpočte sú %n skutočné merania (prázdne krúžky v grafe).</numerusform>
            <numerusform>Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>%n beh vo výpočte má jednu dĺžku: T je jeho priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</numerusform>
            <numerusform>Všetky %n behy vo výpočte majú rovnakú dĺžku: T je ich priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</numerusform>
            <numerusform>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer vážený 1/u(T)², g = 4π²L/T², bez priamky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer s neistotou z ich rozptylu, g = 4π²L/T², bez priamky.</source>
        <extracomment>%n: the runs in the calculation, all at one length</extracomment>
        <translation>
            <numerusform>%n beh vo výpočte má jednu dĺžku: T je jeho priemer s neistotou z jeho rozptylu, g = 4π²L/T², bez priamky.</numerusform>
            <numerusform>Všetky %n behy vo výpočte majú rovnakú dĺžku: T je ich priemer s neistotou z ich rozptylu, g = 4π²L/T², bez priamky.</numerusform>
            <numerusform>Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer s neistotou z ich rozptylu, g = 4π²L/T², bez priamky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</source>
        <extracomment>%1: the group, %2: the periods one time spans (N), %3: the scatter of one time in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, z opakovaní %n behu (jedna ruka, jedny stopky); beh má u(T) = σ/√n/N.</numerusform>
            <numerusform>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</numerusform>
            <numerusform>Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); každý z nich má u(T) = σ/√n/N.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.</source>
        <extracomment>%1: the group, %2: the scatter of one lap reading in s, %n: the runs it is pooled over</extracomment>
        <translation>
            <numerusform>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, z odchýlok od priamky %n behu (jedna ruka, jedny stopky); beh má u(T) zo sklonu svojej priamky s týmto σ.</numerusform>
            <numerusform>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.</numerusform>
            <numerusform>Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.</source>
        <extracomment>%n: how many runs of a real pendulum the fit takes besides the model&apos;s</extracomment>
        <translation>
            <numerusform>Vo výpočte sú spolu behy modelu (plné body) a %n skutočné meranie (prázdny krúžok); výpočet len jedného druhu: odškrtni druhý vo výpočte.</numerusform>
            <numerusform>Vo výpočte sú spolu behy modelu (plné body) a %n skutočné merania (prázdne krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.</numerusform>
            <numerusform>Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message numerus="yes">
        <source>Odstránené behy: %n (Ctrl+Z ich vráti).</source>
        <extracomment>%n: how many runs were deleted</extracomment>
        <translation>
            <numerusform>Odstránené behy: %n (Ctrl+Z ich vráti).</numerusform>
            <numerusform>Odstránené behy: %n (Ctrl+Z ich vráti).</numerusform>
            <numerusform>Odstránené behy: %n (Ctrl+Z ich vráti).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Preskočené behy, ktoré už v sérii sú: %n.</source>
        <extracomment>%n: how many runs of the opened files were left out, being in the series already</extracomment>
        <translation>
            <numerusform>Preskočený %n beh, ktorý už v sérii je.</numerusform>
            <numerusform>Preskočené %n behy, ktoré už v sérii sú.</numerusform>
            <numerusform>Preskočených %n behov, ktoré už v sérii sú.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mimo výpočtu pre nepravdepodobné časy: %n (dôvod ukáže myš nad riadkom).</source>
        <extracomment>%n: how many runs of the opened files were left out of the calculation</extracomment>
        <translation>
            <numerusform>%n beh mimo výpočtu pre nepravdepodobné časy (dôvod ukáže myš nad riadkom).</numerusform>
            <numerusform>%n behy mimo výpočtu pre nepravdepodobné časy (dôvod ukáže myš nad riadkom).</numerusform>
            <numerusform>%n behov mimo výpočtu pre nepravdepodobné časy (dôvod ukáže myš nad riadkom).</numerusform>
        </translation>
    </message>
</context>
</TS>
