<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Message</name>
    <message>
        <source>Cesta nenalezena</source>
        <translation>No route found</translation>
    </message>
    <message>
        <source>Cesta nebyla nalezena</source>
        <translation>The route was not found</translation>
    </message>
    <message>
        <source>Start is nearer to a point than the robot's radius.</source>
        <translation>Start is nearer to a point than the robot's radius.</translation>
    </message>
    <message>
        <source>Target is nearer to a point than the robot's radius.</source>
        <translation>Target is nearer to a point than the robot's radius.</translation>
    </message>
    <message>
        <source>No way between Start and Target is wide enough for a robot of radius %1.</source>
        <translation>No way between Start and Target is wide enough for a robot of radius %1.</translation>
    </message>
    <message>
        <source>Chyba,nasel jsem vice pruseciku</source>
        <translation>Error: more intersections found than there can be</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>Cannot open "%1": %2</translation>
    </message>
    <message>
        <source>Cannot save "%1": %2</source>
        <translation>Cannot save "%1": %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Is a folder, not a file</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
    <message>
        <source>line longer than %1 characters</source>
        <translation>line longer than %1 characters</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>line %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation>only %1 of %2 bytes written</translation>
    </message>
    <message>
        <source>the picture cannot be made into PNG</source>
        <translation>the picture cannot be made into PNG</translation>
    </message>
    <message>
        <source>Save change?</source>
        <translation>Save change?</translation>
    </message>
    <message>
        <source>Start and Target are on one pixel.</source>
        <translation>Start and Target are on one pixel.</translation>
    </message>
    <message>
        <source>Export the current view or the whole diagram?</source>
        <translation>Export the current view or the whole diagram?</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Current view</translation>
    </message>
    <message>
        <source>Whole diagram</source>
        <translation>Whole diagram</translation>
    </message>
    <message>
        <source>Reading points ...</source>
        <translation>Reading points…</translation>
    </message>
    <message>
        <source>About Voronoi Diagram</source>
        <translation>About Voronoi Diagram</translation>
    </message>
    <message>
        <source>Builds the Voronoi diagram of the points you place and finds a route along its edges from a Start to a Target point.</source>
        <translation>Builds the Voronoi diagram of the points you place and finds a route along its edges from a Start to a Target point.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Point files</source>
        <translation>Point files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>SVG picture</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>TQtMessages</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>A coordinate is a whole number from -2147483648 to 2147483647</source>
        <translation>A coordinate is a whole number from -2147483648 to 2147483647</translation>
    </message>
</context>
</TS>
