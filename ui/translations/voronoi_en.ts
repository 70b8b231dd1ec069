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
        <source>Cannot read &quot;%1&quot; past line %2: %3</source>
        <translation>Cannot read &quot;%1&quot; past line %2: %3</translation>
    </message>
    <message>
        <source>not a point file: line %1 holds a NUL byte</source>
        <translation>not a point file: line %1 holds a NUL byte</translation>
    </message>
    <message>
        <source>not a point file: text follows the end mark (Ctrl-Z) on line %1</source>
        <translation>not a point file: text follows the end mark (Ctrl-Z) on line %1</translation>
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
        <source>Reading points…</source>
        <translation>Reading points…</translation>
    </message>
    <message>
        <source>Building the diagram…</source>
        <translation>Building the diagram…</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Drawing…</translation>
    </message>
    <message>
        <source>Searching for the route…</source>
        <translation>Searching for the route…</translation>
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
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Export picture…</source>
        <translation>&amp;Export picture…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>C&amp;lear route</source>
        <translation>C&amp;lear route</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>&amp;Clearance</source>
        <translation>&amp;Clearance</translation>
    </message>
    <message>
        <source>&amp;Delaunay triangulation</source>
        <translation>&amp;Delaunay triangulation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About…</source>
        <translation>&amp;About…</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Points: a click adds one, a drag moves one, a right click deletes one</source>
        <translation>Points: a click adds one, a drag moves one, a right click deletes one</translation>
    </message>
    <message>
        <source>Start: a click places or moves the route's start</source>
        <translation>Start: a click places or moves the route's start</translation>
    </message>
    <message>
        <source>Target: a click places or moves the route's target</source>
        <translation>Target: a click places or moves the route's target</translation>
    </message>
    <message>
        <source>Remove Start, Target and the route (Esc)</source>
        <translation>Remove Start, Target and the route (Esc)</translation>
    </message>
    <message>
        <source>Clear route</source>
        <translation>Clear route</translation>
    </message>
    <message>
        <source>The x coordinate of the point that Insert adds</source>
        <translation>The x coordinate of the point that Insert adds</translation>
    </message>
    <message>
        <source>The y coordinate of the point that Insert adds</source>
        <translation>The y coordinate of the point that Insert adds</translation>
    </message>
    <message>
        <source>Insert the point typed in x and y (Enter)</source>
        <translation>Insert the point typed in x and y (Enter)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Robot radius in units of the plane: the route keeps at least this far from every point</source>
        <translation>Robot radius in units of the plane: the route keeps at least this far from every point</translation>
    </message>
    <message>
        <source>How near the edges come to the points they keep apart, in units of the plane</source>
        <translation>How near the edges come to the points they keep apart, in units of the plane</translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation>Clearance:</translation>
    </message>
    <message>
        <source>length %1, clearance %2</source>
        <translation>length %1, clearance %2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source> A coordinate is a whole number from -2147483648 to 2147483647 </source>
        <translation> A coordinate is a whole number from -2147483648 to 2147483647 </translation>
    </message>
    <message>
        <source> Tool bar </source>
        <translation> Tools for the points and the route </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte bod </source>
        <comment>the point tool</comment>
        <translation> Point tool: add, move, delete points </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte Start </source>
        <translation> Start tool: place the route's start </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte Cíl </source>
        <translation> Target tool: place the route's end </translation>
    </message>
    <message>
        <source> Remove Start, Target and the route </source>
        <translation> Remove Start, Target and the route </translation>
    </message>
    <message>
        <source> The x of the point to insert </source>
        <translation> The x of the point to insert </translation>
    </message>
    <message>
        <source> The y of the point to insert </source>
        <translation> The y of the point to insert </translation>
    </message>
    <message>
        <source> Pomocí tohoto tlačítka vložíte bod </source>
        <comment>Insert</comment>
        <translation> Insert the point typed in x and y </translation>
    </message>
    <message>
        <source> The robot's radius, in plane units </source>
        <translation> The robot's radius, in plane units </translation>
    </message>
    <message>
        <source> Status bar</source>
        <translation> Hint, position and the route's figures </translation>
    </message>
    <message>
        <source> Paint box </source>
        <translation> Click to add a point, drag to move it </translation>
    </message>
    <message>
        <source> Click to place Start </source>
        <translation> Click to place Start </translation>
    </message>
    <message>
        <source> Click to place Target </source>
        <translation> Click to place Target </translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <extracomment>The file dialogs' type of a folder, which Qt's own Czech translation has only under QFileDialog, where Qt 5 asked for it</extracomment>
        <translation>Folder</translation>
    </message>
</context>
</TS>
