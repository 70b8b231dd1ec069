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
        <source>line %1 is longer than %2 characters</source>
        <translation>řádek %1 je delší než %2 znaků</translation>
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
        <source>Reading points ...</source>
        <translation>Načítají se body…</translation>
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
</TS>
