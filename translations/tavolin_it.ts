<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Impossibile rimuovere %1: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>Tavolin non può avviarsi all&apos;accesso: impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>Tavolin non può avviarsi all&apos;accesso: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>Tavolin è già in esecuzione come servizio, senza finestra, e fa suonare le campanelle di questa programmazione.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>Tavolin è già in esecuzione senza finestra (tavolin --headless) e fa suonare le campanelle di questa programmazione.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Per modificare la programmazione da qui, arrestare prima il servizio:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Per modificare la programmazione da qui, chiudere prima l&apos;altra copia di Tavolin.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>Tavolin è già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Aggiungi uscita di rete</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Modifica uscita di rete</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Building B</source>
        <translation>Edificio B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Indirizzo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>Il gruppo multicast che gli altoparlanti ascoltano, da 224.0.0.0 a 239.255.255.255</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>&amp;Codec</source>
        <translation>&amp;Codec</translation>
    </message>
    <message>
        <source>&amp;Interface (optional)</source>
        <translation>I&amp;nterfaccia (facoltativa)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>l’instradamento del sistema</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>L’indirizzo IPv4 della scheda di rete di questo computer da cui inviare</translation>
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
        <translation>Quanti router può attraversare il suono, da 1 a 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Ritardo (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Ritardo (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>Il ritardo di riproduzione proprio degli altoparlanti: l’invio comincia altrettanto prima</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Durata del &amp;pacchetto (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Durata del pacchetto (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>Il suono che porta ogni pacchetto, da 10 a 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Perché l’uscita non può essere accettata</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (rete): %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (rete)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Esegue la programmazione contenuta in &lt;file&gt; invece del settings.xml dell&apos;utente.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Riproduce file audio in momenti prestabiliti della giornata.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Esegue la programmazione senza finestra né schermo.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Con --headless: serve la pagina web e l&apos;API su &lt;indirizzo:porta&gt;, per esempio 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>indirizzo:porta</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Serve HTTPS con il certificato PEM contenuto in &lt;file&gt;.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>La chiave privata PEM di --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Con --listen: risponde anche alle richieste che chiamano il servizio &lt;nome&gt; (il suo nome nel DNS della scuola); si può indicare più volte.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Chiede due volte la password della pagina web e ne salva l&apos;hash.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Crea un token dell&apos;API chiamato &lt;nome&gt; e lo mostra una sola volta.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Elenca i token dell&apos;API.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Revoca il token dell&apos;API chiamato &lt;nome&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen serve la pagina web di una programmazione eseguita senza finestra: aggiungere --headless.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>%1 è prima del primo giorno, %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>Non è una data: scrivere %1 o %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Deseleziona tutti</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>Dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Giorni dell&apos;evento</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Scegli il file audio per questo evento</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Ora dell&apos;evento</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Nome dell&apos;evento</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;File audio</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>File audio (*.wav *.mp3 *.wma *.flac *.mp4);;Tutti i file riproducibili (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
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
Suona su: %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>Non è un orario: scrivere 8:10, 8:10:30, 8.10 o 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Uscita predefinita</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Dispositivo audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>Impossibile aprire il dispositivo audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>Impossibile aprire il dispositivo audio %1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>Nessuna uscita audio: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>Impossibile contattare il server audio: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>Impossibile contattare il server audio: non risponde</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>Il server audio non ha fornito l&apos;elenco delle uscite</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>nessuna risposta dal server audio</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>Il dispositivo audio %1 non esiste</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>Il dispositivo audio %1 non è pronto</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>l&apos;uscita %1 non è collegata</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>l&apos;uscita %1 non è più disponibile</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>errore sull&apos;uscita %1: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>l&apos;uscita %1 continua a dare errori: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>impossibile contattare PipeWire: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>impossibile creare un flusso PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>PipeWire ha rifiutato il flusso</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>riprodotta sull&apos;uscita predefinita: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>L&apos;uscita %1 è di nuovo collegata; le campanelle tornano a suonare su di essa.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>L&apos;uscita %1 non è collegata; finché non torna disponibile, le campanelle suonano sull&apos;uscita predefinita.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 è una cartella, non un file audio</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 non è un file ma una pipe o un dispositivo; Tavolin riproduce solo file</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>riproduce i file .wav, .aiff, .mp3, .ogg, .flac, .wma e .mp4</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>Tavolin non può stabilire che tipo di file sia %1, perché il nome non ha un&apos;estensione; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>Tavolin non riproduce i file %1; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 non è un file audio leggibile da Tavolin (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1: formato audio non plausibile (%2 Hz, %3 canali)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>impossibile continuare a leggere il file (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>il file è danneggiato da quel punto in poi</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Sono supportati solo file interi, riprodotti una sola volta</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>Non è selezionato nessun giorno, quindi questo evento non suona mai.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>Non è stato scelto nessun file audio, quindi questo evento non suona mai.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>Manca l&apos;ora, quindi questo evento non suona mai.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 non è un&apos;ora valida: i secondi di un giorno vanno da 0 a 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>l&apos;orologio è passato da %1 a %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>l&apos;orologio è andato avanti di un&apos;ora per il passaggio all&apos;ora legale</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>al secondo previsto l&apos;orologio non ha dato il segnale (l&apos;ora è stata regolata, oppure il computer era in sospensione o sovraccarico)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>il file non si è aperto entro %1 secondi dall&apos;ora prevista (disco lento o cartella condivisa in rete?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>l&apos;apertura del file ha richiesto questo tempo</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>l&apos;uscita audio non ha avviato la riproduzione entro %1 secondi dall&apos;ora prevista</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>l&apos;uscita audio non era pronta al secondo previsto</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>di %1 s; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>dopo %1 s; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>Non riuscita il %1: %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>Saltata il %1: %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Suonata in ritardo il %1: %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Interrotta il %1: %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>Nessuna campanella nei prossimi 7 giorni</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Prossima campanella: %1 (%2), tra %3</translation>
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
        <translation>%1 g %2 h</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Oggi è un giorno festivo</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Oggi è un giorno festivo: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Oggi: orario %1</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Mettere in pausa la programmazione per modificare gli eventi.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>L&apos;evento non esiste più.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>L&apos;orario deve avere un nome.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>Il nome di un orario non può iniziare o finire con uno spazio né contenere interruzioni di riga.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Esiste già un orario &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>L&apos;orario Abituale mantiene il suo nome: suona in tutte le date a cui il calendario non assegna un altro orario.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>L&apos;orario Abituale non può essere eliminato: suona in tutte le date a cui il calendario non assegna un altro orario.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>L&apos;orario &quot;%1&quot; è usato da questa voce del calendario: %2. Modificare o eliminare prima quella voce.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>L&apos;orario &quot;%1&quot; è usato da queste voci del calendario: %2. Modificare o eliminare prima quelle voci.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>L&apos;evento &quot;%1&quot; delle %2 verrebbe spostato prima delle 00:00. Non è stato spostato nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>L&apos;evento &quot;%1&quot; delle %2 verrebbe spostato oltre la mezzanotte. Non è stato spostato nulla.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>l&apos;orario &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>Impossibile aggiungere la voce del calendario: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>La voce del calendario non esiste più.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>Impossibile modificare così la voce del calendario: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>La voce del calendario &quot;%1&quot; non è interpretabile e viene ignorata: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; non è una voce nota a Tavolin</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>non indica alcun orario</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>manca la data di inizio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>&quot;%1&quot; non è una data nel formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina prima di iniziare</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>un evento senza nome</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>impossibile leggere le date di %1 (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 termina prima di iniziare</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>termina dopo l&apos;anno 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 si ripete più di una volta al giorno, cosa impossibile per un evento che dura tutto il giorno (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>elaborare i suoi eventi ricorrenti richiede troppo tempo</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 si ripete secondo una regola che non è possibile elaborare (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 ha troppe ripetizioni da elaborare</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>i suoi eventi hanno troppe ripetizioni da elaborare</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>contiene dati binari, non il testo di un calendario</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>non è in formato testo UTF-8, come richiesto per i file di calendario</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>non è un file di calendario (.ics), oppure è incompleto</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il file non può essere aperto: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il file non può essere letto: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>il sistema non indica alcuna cartella per i dati del programma</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>è una pipe, non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>contiene più di %1 byte</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>Impossibile salvare %1: %2. Il file esistente non è stato modificato.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>supererebbe %1 MB, e Tavolin non lo rileggerebbe</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>le sue entità lo rendono più grande di %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 non è un file di programmazione leggibile da Tavolin: %2 (riga %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>contiene byte che non sono testo UTF-8</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>manca l&apos;elemento radice</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>Impossibile leggere %1: %2. Tavolin lo lascia dov&apos;è e non lo sovrascriverà; finché non sarà leggibile, Tavolin esegue una programmazione vuota.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 è una cartella, non un file di programmazione.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 Tavolin lo lascia com&apos;è e non lo sovrascriverà.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Non è stato nemmeno possibile spostarlo altrove; copiarlo in un luogo sicuro prima che Tavolin lo sovrascriva.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 Il file è stato messo da parte come %2 e Tavolin si avvia con una programmazione vuota.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>Impossibile salvare la programmazione: all&apos;avvio di Tavolin non è stato possibile leggere %1 e il salvataggio lo sostituirebbe.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>suonato a mano</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>L&apos;evento è ancora in riproduzione; fermarlo prima.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>un altro programma lo ha modificato da quando Tavolin lo ha letto</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>Un altro programma ha modificato %1 da quando Tavolin lo ha letto. Quella versione è conservata come %2 e la programmazione di Tavolin è salvata al suo posto.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>il file è finito dopo %1 s dei %2 s che dichiara di contenere</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>il suono precedente era ancora in riproduzione al suo secondo, quindi non è stato riavviato</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>è stato possibile scrivere solo %1 dei suoi %2 byte</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 contiene audio %2, che Tavolin riproduce solo da un file il cui nome termina con %3</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>il file è stato letto troppo lentamente: il suono si è interrotto per %1 s in tutto</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Un&apos;uscita di rete deve avere un nome</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Esiste già un&apos;uscita di rete «%1»</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1: %2 non è un indirizzo multicast (da 224.0.0.0 a 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1: la porta %2 non è compresa tra 1 e 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1: Tavolin non può inviare «%2»; invia PCMU, PCMA, G722 e L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1: una durata del pacchetto di %2 ms non è compresa tra 10 e 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1: un TTL di %2 non è compreso tra 1 e 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1: un ritardo di %2 ms non è compreso tra 0 e 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1: questo computer non ha una scheda di rete con l&apos;indirizzo %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1: impossibile inviare a %2: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 non è più tra le uscite di rete</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; non è un tipo di uscita di rete a cui Tavolin invia</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1; finché non si potrà inviare a essa, le campanelle suonano sull&apos;uscita predefinita.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>Nessun server audio: possono suonare solo le uscite di rete (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nome del programma</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>impostata all&apos;avvio</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Nessuna campanella</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Orario %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Vacanze di Natale</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Nessuna campanella (giorno festivo)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>L&apos;orario %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Dal</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Al</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>&amp;Suona</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>&amp;Nessuna campanella oggi</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>&amp;Usa un altro orario oggi...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Aggiunge come giorni festivi gli eventi di un file iCalendar (.ics) che durano tutto il giorno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Non interpretabile: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Conservata così com&apos;è in settings.xml; nelle sue date le campanelle suonano come se non ci fosse.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passata</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Si sovrappone a %1: nelle date in comune suona la voce che inizia più tardi.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Oggi è già un giorno festivo</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Oggi non suonerà nessuna campanella; per annullare, eliminare la voce</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Oggi è un giorno festivo</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Oggi suona un altro orario; per annullare, eliminare la voce</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Modifica voce del calendario</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>la voce non interpretabile</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>il giorno festivo dal %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>il giorno festivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>l&apos;orario %1 dal %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>&quot;%1&quot;, che usa l&apos;orario %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Importa giorni festivi da un calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>File iCalendar (*.ics);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>Impossibile importare %1: elaborare i suoi eventi ricorrenti richiede troppo tempo. Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>Impossibile importare %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n giorno festivo</numerusform>
            <numerusform>%n giorni festivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n voce)</numerusform>
            <numerusform> (%n voci)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>Importazione da %2 completata: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n voce era già nell&apos;elenco.</numerusform>
            <numerusform>%n voci erano già nell&apos;elenco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>%n voce con un&apos;ora precisa è stata ignorata: diventano giorni festivi solo gli eventi che durano tutto il giorno.</numerusform>
            <numerusform>%n voci con un&apos;ora precisa sono state ignorate: diventano giorni festivi solo gli eventi che durano tutto il giorno.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Nessuna campanella oggi</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Usa un altro orario oggi</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Non esiste ancora nessun orario oltre a Abituale. Crearne prima uno con Orario &gt; Nuovo orario.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 oggi</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>Quale orario deve suonare oggi (%1) al posto di quello previsto?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>O&amp;rario</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Questo giorno libero dura %1 giorni, dal %2 al %3: in nessuno di essi suonerà la campanella. È corretto?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Queste date durano %1 giorni, dal %2 al %3: in ognuno di essi suona l&apos;orario %4. È corretto?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Proprietà dell&apos;evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>Impossibile riprodurre il file: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Suona su</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Schedule&apos;s output</source>
        <translation>Uscita della programmazione</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non collegata)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Suonata in ritardo</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Suonata</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bell&apos;s result and why: &quot;Failed: the file … does not exist&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Storico delle campanelle</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Non è ancora suonata nessuna campanella.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Conservato in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>O&amp;rario:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Non ci sono ancora eventi. Per aggiungere il primo, scegliere Evento &gt; Nuovo evento o premere Ins.
Gli eventi si aggiungono e si modificano mentre la programmazione è in pausa.</translation>
    </message>
    <message>
        <source>&amp;Show Tavolin</source>
        <translation>&amp;Mostra Tavolin</translation>
    </message>
    <message>
        <source>&amp;Hide Tavolin</source>
        <translation>&amp;Nascondi Tavolin</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Elimina evento</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Ferma tutto</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendario...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Giorni festivi e date in cui suona un altro orario (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Nuovo orario...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Rinomina...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Elimina...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>&amp;Sposta gli eventi...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>&amp;Suona ora</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>I&amp;nformazioni...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Evento</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Programmazione</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Orario</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Storico...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Altri comandi</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>Riprovare, chiudere senza salvare o tornare a Tavolin?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>Chiudere senza salvare? Le modifiche apportate dopo l&apos;ultimo salvataggio andranno perse.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (non usato: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 ( In pausa )</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Mettere in pausa la programmazione per modificare gli eventi</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Non ci sono ancora eventi</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>La programmazione è in pausa</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>La programmazione è attiva</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Aggiungere prima un evento</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>L&apos;orario Abituale esiste sempre e mantiene il suo nome</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Nessuna riproduzione in corso</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>In pausa: nessuna campanella suonerà finché non si preme Avvia.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Ultimo errore: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. Nessuna campanella sarà udibile finché l&apos;audio non tornerà disponibile.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>Eliminare l&apos;evento &quot;%1&quot; delle %2?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>Non contiene eventi.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>Insieme all&apos;orario verrà eliminato %n evento.</numerusform>
            <numerusform>Insieme all&apos;orario verranno eliminati %n eventi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>Eliminare l&apos;orario &quot;%1&quot;? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Ferma tutto</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Proprietà predefinite (per i nuovi eventi)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Scegliere l&apos;uscita audio su cui suonano gli eventi</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Uscita audio</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Uscita audio</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Avvia Tavolin all&apos;accesso</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Aggiunge Tavolin ai programmi che il desktop avvia all&apos;accesso; l&apos;opzione &quot;Avvia ridotto a icona&quot; stabilisce poi se mostrarne la finestra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Uscite di rete (altoparlanti IP)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Uscite di rete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Aggiungi un’uscita di rete</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Modifica l’uscita di rete</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Rimuovi l’uscita di rete</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>Invia un &amp;tono di prova</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Invia un tono di prova</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Suona ora un breve tono sull’uscita scelta, per sentirla e vedere con quanto ritardo arriva</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Tono di prova</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Perché le uscite di rete non possono essere accettate</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Utilizzabile</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>Non utilizzabile: %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Nessun tono di prova: %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>Il tono di prova parte quando OK avrà salvato questa uscita.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Nessun tono di prova: «%1» non è ancora tra le uscite su cui suona Tavolin.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Un tono di prova suona su «%1».</translation>
    </message>
</context>
<context>
    <name>TimetableDialogs</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Exam day</source>
        <translation>Giorno d&apos;esame</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Nuovo orario</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>Una &amp;copia degli eventi di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>Nessun &amp;evento</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Inizia con</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Rinomina orario</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>Le date del calendario che lo usano seguiranno il nuovo nome.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Sposta gli eventi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>The unit after the number of minutes to shift by, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Moves every event of &quot;%1&quot; by this many minutes: later when the number is positive, earlier when it is negative.</source>
        <translation>Sposta ogni evento di &quot;%1&quot; del numero di minuti indicato: più tardi se il numero è positivo, prima se è negativo.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Sposta di</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>«%1» è già il nome dell&apos;orario degli altri giorni. Scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Abituale</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Nuova password per la pagina web: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>La stessa password di nuovo: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>Non è stata data alcuna password; non è cambiato nulla.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>Le due password sono diverse; non è cambiato nulla.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>La password deve avere almeno 8 caratteri; non è cambiato nulla.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>La password è impostata (%1). La pagina web la chiede da ora in poi; chi era entrato con la vecchia accede di nuovo.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>Questo è il token «%1»; viene mostrato solo ora. Invialo come &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>Il token «%1» è revocato.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>Non ci sono token API.</translation>
    </message>
</context>
</TS>
