<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>No se pudo eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>Tavolin no podrá abrirse al iniciar sesión: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>Tavolin no podrá abrirse al iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>Tavolin ya se está ejecutando como servicio, sin ventana, y hace sonar los timbres de esta programación.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>Tavolin ya se está ejecutando sin ventana (tavolin --headless) y hace sonar los timbres de esta programación.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Para editar la programación aquí, detenga primero el servicio:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Para editar la programación aquí, cierre primero esa otra copia de Tavolin.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>Tavolin ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Añadir salida de red</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Cambiar salida de red</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Building B</source>
        <translation>Edificio B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>El grupo multicast que escuchan los altavoces, de 224.0.0.0 a 239.255.255.255</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>&amp;Codec</source>
        <translation>&amp;Códec</translation>
    </message>
    <message>
        <source>&amp;Interface (optional)</source>
        <translation>&amp;Interfaz (opcional)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>la ruta del sistema</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>La dirección IPv4 de la tarjeta de red de este equipo desde la que se envía</translation>
    </message>
    <message>
        <source>&amp;TTL</source>
        <translation>&amp;TTL</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>How many routers the sound may cross, 1 to 255</source>
        <translation>Cuántos routers puede cruzar el sonido, de 1 a 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Retardo (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Retardo (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>El retardo de reproducción propio de los altavoces: el envío empieza ese tiempo antes</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Duración de &amp;paquete (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Duración de paquete (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>El sonido que lleva cada paquete, de 10 a 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Por qué no se puede aceptar la salida</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (red): %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (red)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Ejecuta la programación de &lt;archivo&gt; en lugar del settings.xml del usuario.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Reproduce archivos de audio a horas fijas del día.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Ejecuta la programación sin ventana ni pantalla.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Con --headless: sirve la página web y la API en &lt;dirección:puerto&gt;, por ejemplo 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>dirección:puerto</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Sirve HTTPS con el certificado PEM de &lt;archivo&gt;.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>La clave privada PEM de --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Con --listen: responde también a las peticiones que llaman al servicio &lt;nombre&gt; (su nombre en el DNS de la escuela); puede darse más de una vez.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Pide dos veces la contraseña de la página web y guarda su hash.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Crea un token de la API llamado &lt;nombre&gt; y lo muestra una sola vez.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Muestra los tokens de la API.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Revoca el token de la API llamado &lt;nombre&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen sirve la página web de una programación que se ejecuta sin ventana: añada --headless.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>%1 es anterior al primer día, %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>No es una fecha: escriba %1 o %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Ningún día</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>De lunes a viernes</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Días del evento</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Elegir el archivo de audio de este evento</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Hora del evento</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Nombre del evento</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;Archivo de audio</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>Archivos de audio (*.wav *.mp3 *.wma *.flac *.mp4);;Todos los archivos reproducibles (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>Est.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The grid&apos;s file cell of an event with outputs of its own: &quot;break.wav (Yard, Hall)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1
Plays on: %2</source>
        <translation>%1
Suena en: %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>No es una hora: escriba 8:10, 8:10:30, 8.10 o 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Dispositivo de audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>No se pudo abrir el dispositivo de audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>No se pudo abrir el dispositivo de audio %1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>No hay salida de sonido: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>No se puede conectar con el servidor de sonido: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>No se puede conectar con el servidor de sonido: no responde</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>El servidor de sonido no dio la lista de sus salidas</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>el servidor de sonido no responde</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>No existe el dispositivo de audio %1</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>El dispositivo de audio %1 no está listo</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>la salida %1 no está conectada</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>la salida %1 dejó de estar disponible</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>la salida %1 falló: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>la salida %1 falla una y otra vez: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>no se puede conectar con PipeWire: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>no se puede crear un flujo de PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>PipeWire rechazó el flujo</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>se reprodujo en la salida predeterminada: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>La salida %1 vuelve a estar conectada; los timbres vuelven a sonar en ella.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>La salida %1 no está conectada; los timbres suenan en la salida predeterminada hasta que vuelva.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 es una carpeta, no un archivo de audio</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 no es un archivo, sino una canalización o un dispositivo; Tavolin solo reproduce archivos</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>reproduce archivos .wav, .aiff, .mp3, .ogg, .flac, .wma y .mp4</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>Tavolin no puede saber qué tipo de archivo es %1, porque su nombre no tiene extensión; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>Tavolin no reproduce archivos %1; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 no es un archivo de sonido que Tavolin pueda leer (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1: formato de audio anómalo (%2 Hz, %3 canales)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>no se pudo seguir leyendo el archivo (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>el archivo está dañado a partir de ese punto</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Solo se admiten archivos completos, reproducidos una sola vez</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>No hay ningún día marcado, así que este evento no sonará nunca.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>No hay ningún archivo de audio elegido, así que este evento no sonará nunca.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>No tiene hora, así que este evento no sonará nunca.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 no es una hora del día: los segundos de un día van de 0 a 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>el reloj pasó de %1 a %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>el reloj se saltó esta hora por el cambio de hora de verano</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>el reloj no marcó el segundo previsto (se cambió la hora, o el equipo estaba en suspensión u ocupado)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>el archivo no se abrió en los %1 segundos siguientes a su hora (¿un disco lento o una carpeta de red?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>el archivo tardó ese tiempo en abrirse</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>la salida no empezó a reproducirlo en los %1 segundos siguientes a su hora</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>la salida no estaba lista en el segundo previsto</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>con %1 s de retraso; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>a los %1 s; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>No pudo sonar el %1: %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>No sonó el %1: %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Sonó tarde el %1: %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Se cortó el %1: %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>Sin timbres en los próximos 7 días</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Próximo timbre: %1, %2 (dentro de %3)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long until the next bell, in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>How long until the next bell, in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>How long until the next bell, in hours and minutes</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <extracomment>How long until the next bell, in days and hours</extracomment>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Hoy es día libre</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Hoy es día libre: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Hoy: horario %1</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Ponga en pausa la programación para editar los eventos.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>El evento ya no existe.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>El horario necesita un nombre.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>El nombre de un horario no puede empezar ni terminar con un espacio, ni contener saltos de línea.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Ya existe un horario &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>El horario Habitual conserva su nombre: suena en todas las fechas a las que el calendario no asigna otro.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>El horario Habitual no se puede eliminar: suena en todas las fechas a las que el calendario no asigna otro.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>El horario &quot;%1&quot; se usa en %2. Primero cambie o elimine esa entrada del calendario.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>El horario &quot;%1&quot; se usa en %2. Primero cambie o elimine esas entradas del calendario.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>&quot;%1&quot; de las %2 quedaría antes de la medianoche. No se desplazó nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>&quot;%1&quot; de las %2 quedaría después de la medianoche. No se desplazó nada.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>no existe el horario &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>No se puede agregar la entrada del calendario: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>La entrada del calendario ya no existe.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>La entrada del calendario no se puede cambiar así: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>La entrada del calendario &quot;%1&quot; no se entiende y no se tiene en cuenta: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; no es una entrada que Tavolin conozca</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>no indica ningún horario</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>no tiene fecha Desde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>&quot;%1&quot; no es una fecha con el formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina antes de empezar</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>un evento sin nombre</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>no se pueden leer las fechas de %1 (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 termina antes de empezar</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>termina después del año 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 se repite más de una vez al día, algo imposible en un evento de todo el día (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>sus eventos periódicos tardan demasiado en procesarse</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 se repite de una forma que no se puede procesar (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 se repite demasiadas veces y no se puede procesar</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>sus eventos se repiten demasiadas veces y no se pueden procesar</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>contiene datos binarios, no texto de calendario</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>no es texto UTF-8, como lo son los archivos de calendario</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>no es un archivo de calendario (.ics) o está incompleto</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>el sistema no indica ninguna carpeta para los datos del programa</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una canalización, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>No se pudo guardar %1: %2. El archivo existente no se modificó.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>ocuparía más de %1 MB, y Tavolin no lo volvería a leer</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>sus entidades hacen que ocupe más de %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 no es una programación que Tavolin pueda leer: %2 (línea %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>contiene bytes que no son texto UTF-8</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>no tiene elemento raíz</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>No se pudo leer %1: %2. Tavolin lo deja donde está y no lo sobrescribirá; hasta que se pueda leer, Tavolin ejecuta una programación vacía.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 es una carpeta, no un archivo de programación.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 Tavolin lo deja tal como está y no lo sobrescribirá.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Tampoco se pudo guardar aparte; cópielo a un lugar seguro antes de que Tavolin lo sobrescriba.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 Se guardó aparte como %2, y Tavolin empieza con una programación vacía.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>No se pudo guardar la programación: %1 no se pudo leer al iniciar Tavolin, y guardarla lo reemplazaría.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>tocado a mano</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>El evento aún suena; deténgalo primero.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>otro programa lo cambió desde que Tavolin lo leyó</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>Otro programa cambió %1 desde que Tavolin lo leyó. Esa versión se conserva como %2, y la programación de Tavolin se guarda en su lugar.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>el archivo terminó a los %1 s de los %2 s que dice contener</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>su sonido anterior aún sonaba en su segundo, así que no se volvió a iniciar</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de sus %2 bytes</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 contiene sonido %2, que Tavolin solo reproduce desde un archivo cuyo nombre termina en %3</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>el archivo se leyó demasiado despacio: el sonido se cortó %1 s en total</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Una salida de red necesita un nombre</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Ya hay una salida de red «%1»</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1: %2 no es una dirección multicast (224.0.0.0 a 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1: el puerto %2 no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1: Tavolin no puede enviar «%2»; envía PCMU, PCMA, G722 y L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1: un tiempo de paquete de %2 ms no está entre 10 y 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1: un TTL de %2 no está entre 1 y 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1: un retardo de %2 ms no está entre 0 y 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1: este equipo no tiene ninguna tarjeta de red con la dirección %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1: no se puede enviar a %2: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 ya no está entre las salidas de red</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; no es un tipo de salida de red a la que Tavolin envíe</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1; los timbres suenan en la salida predeterminada hasta que se pueda enviar a ella.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>No hay servidor de sonido: solo pueden sonar las salidas de red (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nombre del programa</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>se actualiza durante la ejecución</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Sin timbres</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Horario %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Vacaciones de invierno</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Suena</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Sin timbres (día libre)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>El horario %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>&amp;Suena</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>Hoy sin &amp;timbres</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>&amp;Usar otro horario hoy...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Agrega como días libres los eventos de todo el día de un archivo iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>No se entiende: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Se conserva tal cual en settings.xml; en sus fechas los timbres suenan como si no existiera.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Ya pasó</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Se superpone con %1: en las fechas que comparten, suena la entrada que empieza más tarde.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Hoy ya es día libre</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Silencia todos los timbres de hoy; para deshacerlo, elimine la entrada</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Hoy es día libre</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Hace sonar otro horario hoy; para deshacerlo, elimine la entrada</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Agregar al calendario</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Editar entrada del calendario</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>la entrada que no se entiende</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>el día libre del %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>el día libre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>el horario %1 del %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>&quot;%1&quot;, que hace sonar el horario %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Importar días libres de un calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>No se puede importar %1: sus eventos periódicos tardan demasiado en procesarse. No se agregó nada.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>No se puede importar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n día libre</numerusform>
            <numerusform>%n días libres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n entrada)</numerusform>
            <numerusform> (%n entradas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>Importado de %2: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n ya estaba en la lista.</numerusform>
            <numerusform>%n ya estaban en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>Se omitió %n evento con hora: solo los eventos de todo el día pasan a ser días libres.</numerusform>
            <numerusform>Se omitieron %n eventos con hora: solo los eventos de todo el día pasan a ser días libres.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Sin timbres hoy</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Usar otro horario hoy</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Todavía no hay ningún horario aparte de Habitual. Cree uno primero con Horario &gt; Nuevo horario.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>¿Qué horario suena hoy (%1) en lugar del que le correspondería?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horario</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Este día libre dura %1 días, del %2 al %3: no sonará ningún timbre en ninguno de ellos. ¿Es correcto?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Estas fechas duran %1 días, del %2 al %3: el horario %4 sonará en cada uno de ellos. ¿Es correcto?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Propiedades del evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>No se puede reproducir: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Suena en</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Schedule&apos;s output</source>
        <translation>Salida de la programación</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (no conectada)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Sonó tarde</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Se cortó</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>No sonó</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Sonó</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bell&apos;s result and why: &quot;Failed: the file … does not exist&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Historial de timbres</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Todavía no ha sonado ningún timbre.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>Hora&amp;rio:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Todavía no hay eventos. Para agregar el primero, elija Evento &gt; Nuevo evento o presione Insert.
Los eventos se agregan y se editan con la programación en pausa.</translation>
    </message>
    <message>
        <source>&amp;Show Tavolin</source>
        <translation>&amp;Mostrar Tavolin</translation>
    </message>
    <message>
        <source>&amp;Hide Tavolin</source>
        <translation>&amp;Ocultar Tavolin</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Pausar programación</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Activar programación</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Días libres y fechas con otro horario (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Nuevo horario...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Cambiar nombre...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>&amp;Desplazar horas...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>&amp;Sonar ahora</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>C&amp;onfiguración...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Evento</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Programación</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horario</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más comandos</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>¿Desea reintentar, cerrar sin guardar o volver a Tavolin?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>¿Cerrar sin guardar? Se perderán los cambios hechos desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (no se usa: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 ( En pausa )</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Ponga en pausa la programación para editar los eventos</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Todavía no hay ningún evento</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>La programación está en pausa</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>La programación está activa</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Agregue primero un evento</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>El horario Habitual siempre existe y conserva su nombre</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>No está sonando nada</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>En pausa: no sonará ningún timbre hasta que presione Activar programación.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Último error: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. No se oirá ningún timbre hasta que vuelva el sonido.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>¿Eliminar el evento &quot;%1&quot; de las %2?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>No tiene eventos.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>También se eliminará %n evento.</numerusform>
            <numerusform>También se eliminarán sus %n eventos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>¿Eliminar el horario &quot;%1&quot;? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Detener todo</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Valores predeterminados (para eventos nuevos)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Elija la salida de audio en la que suenan los eventos</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Salida de audio</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Salida de audio</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Abrir Tavolin al iniciar sesión</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Agrega Tavolin a los programas que el escritorio abre al iniciar sesión; después, Iniciar minimizado decide si se muestra su ventana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Salidas de red (altavoces IP)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Salidas de red</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Añadir una salida de red</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Ca&amp;mbiar…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Cambiar la salida de red</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Quitar la salida de red</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>Enviar un &amp;tono de prueba</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Enviar un tono de prueba</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Reproduce ahora un tono corto en la salida elegida, para oírla y ver con cuánto retraso llega</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Tono de prueba</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Por qué no se pueden aceptar las salidas de red</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de la configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Se puede usar</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>No se puede usar: %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Sin tono de prueba: %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>El tono de prueba sale cuando Aceptar haya guardado esta salida.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Sin tono de prueba: «%1» aún no está entre las salidas en las que suena Tavolin.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Suena un tono de prueba en «%1».</translation>
    </message>
</context>
<context>
    <name>TimetableDialogs</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Exam day</source>
        <translation>Día de examen</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Nuevo horario</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>Una &amp;copia de los eventos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>Sin &amp;eventos</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Empezar con</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Cambiar nombre del horario</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>Las fechas del calendario que lo usan se actualizan con el nuevo nombre.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Desplazar horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>The unit after the number of minutes to shift by, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Moves every event of &quot;%1&quot; by this many minutes: later when the number is positive, earlier when it is negative.</source>
        <translation>Mueve todos los eventos de &quot;%1&quot; esta cantidad de minutos: más tarde si el número es positivo, más temprano si es negativo.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Desplazar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>«%1» ya es el nombre del horario que rige los demás días. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Habitual</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Nueva contraseña para la página web: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>La misma contraseña otra vez: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>No se indicó ninguna contraseña; no se cambió nada.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>Las dos contraseñas no coinciden; no se cambió nada.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>La contraseña necesita al menos 8 caracteres; no se cambió nada.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>La contraseña está establecida (%1). La página web la pide desde ahora; quien inició sesión con la anterior vuelve a iniciarla.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>Este es el token «%1»; solo se muestra ahora. Envíelo como &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>El token «%1» está revocado.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>No hay tokens de la API.</translation>
    </message>
</context>
</TS>
