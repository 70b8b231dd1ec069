<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Message</name>
    <message>
        <source>Cesta nenalezena</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>Cesta nebyla nalezena</source>
        <translation>Cesta nebyla nalezena</translation>
    </message>
    <message>
        <source>Start is nearer to a point than the robot's radius.</source>
        <translation>Start je k některému bodu blíž, než je poloměr robota.</translation>
    </message>
    <message>
        <source>Target is nearer to a point than the robot's radius.</source>
        <translation>Cíl je k některému bodu blíž, než je poloměr robota.</translation>
    </message>
    <message>
        <source>No way between Start and Target is wide enough for a robot of radius %1.</source>
        <translation>Mezi Startem a Cílem nevede žádná cesta dost široká pro robota o poloměru %1.</translation>
    </message>
    <message>
        <source>Chyba,nasel jsem vice pruseciku</source>
        <translation>Chyba,nasel jsem vice pruseciku</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>Nelze otevřít „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot save "%1": %2</source>
        <translation>Nelze uložit „%1“: %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>soubor nebyl nalezen</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>přístup k souboru byl odepřen</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>chyba vstupu a výstupu %1</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>line longer than %1 characters</source>
        <translation>řádek delší než %1 znaků</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot; past line %2: %3</source>
        <translation>Nelze číst „%1“ za řádkem %2: %3</translation>
    </message>
    <message>
        <source>not a point file: line %1 holds a NUL byte</source>
        <translation>není soubor bodů: řádek %1 obsahuje bajt NUL</translation>
    </message>
    <message>
        <source>not a point file: text follows the end mark (Ctrl-Z) on line %1</source>
        <translation>není soubor bodů: za značkou konce (Ctrl-Z) na řádku %1 následuje text</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation>zapsáno jen %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>the picture cannot be made into PNG</source>
        <translation>obrázek nelze převést do PNG</translation>
    </message>
    <message>
        <source>Save change?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Start and Target are on one pixel.</source>
        <translation>Start a Cíl jsou na jednom pixelu.</translation>
    </message>
    <message>
        <source>Export the current view or the whole diagram?</source>
        <translation>Exportovat současný pohled, nebo celý diagram?</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Současný pohled</translation>
    </message>
    <message>
        <source>Whole diagram</source>
        <translation>Celý diagram</translation>
    </message>
    <message>
        <source>Reading points…</source>
        <translation>Načítají se body…</translation>
    </message>
    <message>
        <source>Building the diagram…</source>
        <translation>Sestavuje se diagram…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Kreslí se…</translation>
    </message>
    <message>
        <source>Searching for the route…</source>
        <translation>Hledá se cesta…</translation>
    </message>
    <message>
        <source>About Voronoi Diagram</source>
        <translation>O programu Voronoi Diagram</translation>
    </message>
    <message>
        <source>Builds the Voronoi diagram of the points you place and finds a route along its edges from a Start to a Target point.</source>
        <translation>Sestrojí Voronoiův diagram bodů, které umístíte, a najde cestu po jeho hranách z bodu Start do bodu Cíl.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>Point files</source>
        <translation>Soubory bodů</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Obrázek PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Obrázek SVG</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>A coordinate is a whole number from -2147483648 to 2147483647</source>
        <translation>Souřadnice je celé číslo od -2147483648 do 2147483647</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Uložit j&amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Export picture…</source>
        <translation>&amp;Exportovat obrázek…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>C&amp;lear route</source>
        <translation>&amp;Smazat cestu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Přiblížit</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Oddálit</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>Přizpůsobit o&amp;knu</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Skutečná velikost</translation>
    </message>
    <message>
        <source>&amp;Clearance</source>
        <translation>O&amp;dstup hran</translation>
    </message>
    <message>
        <source>&amp;Delaunay triangulation</source>
        <translation>Delaunayova &amp;triangulace</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;O programu…</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Points: a click adds one, a drag moves one, a right click deletes one</source>
        <translation>Body: kliknutím bod přidáte, tažením posunete, pravým tlačítkem smažete</translation>
    </message>
    <message>
        <source>Start: a click places or moves the route's start</source>
        <translation>Start: kliknutím umístíte nebo posunete začátek cesty</translation>
    </message>
    <message>
        <source>Target: a click places or moves the route's target</source>
        <translation>Cíl: kliknutím umístíte nebo posunete konec cesty</translation>
    </message>
    <message>
        <source>Remove Start, Target and the route (Esc)</source>
        <translation>Odstranit Start, Cíl a cestu (Esc)</translation>
    </message>
    <message>
        <source>Clear route</source>
        <translation>Smazat cestu</translation>
    </message>
    <message>
        <source>The x coordinate of the point that Insert adds</source>
        <translation>Souřadnice x bodu, který vloží tlačítko Vložit</translation>
    </message>
    <message>
        <source>The y coordinate of the point that Insert adds</source>
        <translation>Souřadnice y bodu, který vloží tlačítko Vložit</translation>
    </message>
    <message>
        <source>Insert the point typed in x and y (Enter)</source>
        <translation>Vložit bod zadaný v x a y (Enter)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Robot radius in units of the plane: the route keeps at least this far from every point</source>
        <translation>Poloměr robota v jednotkách roviny: cesta se drží alespoň tak daleko od každého bodu</translation>
    </message>
    <message>
        <source>How near the edges come to the points they keep apart, in units of the plane</source>
        <translation>Jak blízko se hrany přibližují k bodům, které oddělují, v jednotkách roviny</translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation>Odstup:</translation>
    </message>
    <message>
        <source>length %1, clearance %2</source>
        <translation>délka %1; odstup %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source> A coordinate is a whole number from -2147483648 to 2147483647 </source>
        <translation> Souřadnice je celé číslo od -2147483648 do 2147483647 </translation>
    </message>
    <message>
        <source> Tool bar </source>
        <translation> Nástroje pro body a cestu </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte bod </source>
        <comment>the point tool</comment>
        <translation> Pomocí tohoto tlačítka vložíte bod </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte Start </source>
        <translation> Pomocí tohoto tlačítka vložíte Start </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte Cíl </source>
        <translation> Pomocí tohoto tlačítka vložíte Cíl </translation>
    </message>
    <message>
        <source> Remove Start, Target and the route </source>
        <translation> Odstraní Start, Cíl a cestu </translation>
    </message>
    <message>
        <source> The x of the point to insert </source>
        <translation> Souřadnice x vkládaného bodu </translation>
    </message>
    <message>
        <source> The y of the point to insert </source>
        <translation> Souřadnice y vkládaného bodu </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte bod </source>
        <comment>Insert</comment>
        <translation> Vloží bod zadaný v x a y </translation>
    </message>
    <message>
        <source> The robot's radius, in plane units </source>
        <translation> Poloměr robota v jednotkách roviny </translation>
    </message>
    <message>
        <source> Status bar</source>
        <translation> Nápověda, poloha a údaje o cestě </translation>
    </message>
    <message>
        <source> Paint box </source>
        <translation> Klikem přidáte bod, tahem ho posunete </translation>
    </message>
    <message>
        <source> Click to place Start </source>
        <translation> Kliknutím umístíte Start </translation>
    </message>
    <message>
        <source> Click to place Target </source>
        <translation> Kliknutím umístíte Cíl </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <extracomment>The file dialogs' type of a folder, which Qt's own Czech translation has only under QFileDialog, where Qt 5 asked for it</extracomment>
        <translation>Složka</translation>
    </message>
</context>
</TS>
