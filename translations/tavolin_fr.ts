<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Impossible de supprimer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>Tavolin ne peut pas démarrer à l&apos;ouverture de session&#xa0;: impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>Tavolin ne peut pas démarrer à l&apos;ouverture de session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>Tavolin est déjà en cours d&apos;exécution en tant que service, sans fenêtre, et déclenche les sonneries de ce planning.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>Tavolin est déjà en cours d&apos;exécution sans fenêtre (tavolin --headless) et déclenche les sonneries de ce planning.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Pour modifier le planning ici, arrêtez d&apos;abord le service&#xa0;:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Pour modifier le planning ici, arrêtez d&apos;abord ce Tavolin sans fenêtre.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>Tavolin est déjà en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Ajouter une sortie réseau</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Modifier la sortie réseau</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Building B</source>
        <translation>Bâtiment B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>Le groupe multicast qu’écoutent les haut-parleurs, de 224.0.0.0 à 239.255.255.255</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <translation>&amp;Interface (facultative)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>la route du système</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>L’adresse IPv4 de la carte réseau de cet ordinateur depuis laquelle envoyer</translation>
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
        <translation>Combien de routeurs le son peut traverser, de 1 à 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Délai (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Délai (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>Le délai de lecture propre aux haut-parleurs : l’envoi commence d’autant plus tôt</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Durée de &amp;paquet (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Durée de paquet (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>Le son que porte chaque paquet, de 10 à 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Pourquoi la sortie ne peut pas être prise</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (réseau) : %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (réseau)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Exécute le planning du fichier &lt;fichier&gt; au lieu du fichier settings.xml de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Joue des fichiers audio à heures fixes dans la journée.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Exécute le planning sans fenêtre ni écran.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Avec --headless : sert la page web et l&apos;API sur &lt;adresse:port&gt;, par exemple 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>adresse:port</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Sert en HTTPS avec le certificat PEM du fichier &lt;fichier&gt;.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>La clé privée PEM de --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Avec --listen : répond aussi aux requêtes qui nomment le service &lt;nom&gt; (son nom dans le DNS de l’école) ; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Demande deux fois le mot de passe de la page web et en enregistre l&apos;empreinte.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Crée un jeton d&apos;API nommé &lt;nom&gt; et l&apos;affiche une seule fois.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Liste les jetons de l&apos;API.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Révoque le jeton d&apos;API nommé &lt;nom&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen sert la page web d&apos;un planning qui tourne sans fenêtre : ajoutez --headless.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>Le %1 précède le premier jour, le %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>Pas une date&#xa0;: tapez %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Aucun jour</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>Du lundi au vendredi</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Week-end</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Jours de l&apos;événement</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Choisir le fichier audio de cet événement</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Heure de l&apos;événement</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Nom de l&apos;événement</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;Fichier audio</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>Fichiers audio (*.wav *.mp3 *.wma *.flac *.mp4);;Tous les fichiers lisibles (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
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
Joue sur : %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>Pas une heure&#xa0;: tapez 8:10, 8:10:30, 8.10 ou 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Périphérique audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>Impossible d&apos;ouvrir le périphérique audio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>Impossible d&apos;ouvrir le périphérique audio %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>Aucune sortie audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>Impossible de joindre le serveur audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>Impossible de joindre le serveur audio&#xa0;: il ne répond pas</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>Le serveur audio n&apos;a pas fourni la liste de ses sorties</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>aucune réponse du serveur audio</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>Le périphérique audio %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>Le périphérique audio %1 n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>la sortie %1 n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>la sortie %1 n&apos;est plus disponible</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>la sortie %1 a rencontré une erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>la sortie %1 rencontre des erreurs à répétition&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>impossible de joindre PipeWire&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>impossible de créer un flux PipeWire&#xa0;: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>PipeWire a refusé le flux</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>diffusé sur la sortie par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>La sortie %1 est de nouveau connectée&#xa0;; les sonneries y sont de nouveau diffusées.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>La sortie %1 n&apos;est pas connectée&#xa0;; les sonneries sont diffusées sur la sortie par défaut jusqu&apos;à son retour.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 est un dossier et non un fichier audio</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 n&apos;est pas un fichier mais un tube ou un périphérique&#xa0;; Tavolin ne lit que des fichiers</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>il lit les fichiers .wav, .aiff, .mp3, .ogg, .flac, .wma et .mp4</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>Tavolin ne peut pas déterminer le type du fichier %1, car son nom n&apos;a pas d&apos;extension&#xa0;; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>Tavolin ne lit pas les fichiers %1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 n&apos;est pas un fichier audio que Tavolin sait lire (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1&#xa0;: format audio invraisemblable (%2&#xa0;Hz, %3&#xa0;canaux)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>la suite du fichier n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>le fichier est endommagé à partir de cet endroit</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Seuls les fichiers entiers, lus une seule fois, sont pris en charge</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>Aucun jour n&apos;est coché&#xa0;: cet événement ne sonnera jamais.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>Aucun fichier audio n&apos;est choisi&#xa0;: cet événement ne sonnera jamais.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>Aucune heure n&apos;est indiquée&#xa0;: cet événement ne sonnera jamais.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 n&apos;est pas une heure de la journée&#xa0;: les secondes d&apos;une journée vont de 0 à 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>l&apos;horloge est passée de %1 à %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>l&apos;horloge a sauté cette heure lors du passage à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>le minuteur ne s&apos;est pas déclenché à la seconde prévue (l&apos;horloge a été réglée, ou l&apos;ordinateur était en veille ou occupé)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>le fichier ne s&apos;est pas ouvert dans les %1&#xa0;secondes suivant l&apos;heure prévue (disque ou partage réseau lent&#xa0;?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>le fichier a mis tout ce temps à s&apos;ouvrir</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>la sortie n&apos;a pas lancé la sonnerie dans les %1&#xa0;secondes suivant l&apos;heure prévue</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>la sortie n&apos;était pas prête à la seconde prévue</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>de %1&#xa0;s&#xa0;; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>au bout de %1&#xa0;s&#xa0;; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>N&apos;a pas pu sonner le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>Manqué le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Sonné en retard le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Interrompu le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>Aucune sonnerie dans les 7 prochains jours</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Prochaine sonnerie&#xa0;: %1 à %2, dans %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long until the next bell, in seconds</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>How long until the next bell, in minutes</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>How long until the next bell, in hours and minutes</extracomment>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <extracomment>How long until the next bell, in days and hours</extracomment>
        <translation>%1&#xa0;j %2&#xa0;h</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Aujourd&apos;hui est un jour de congé</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Aujourd&apos;hui est un jour de congé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Aujourd&apos;hui&#xa0;: horaire %1</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Suspendez le planning pour modifier les événements.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>L&apos;événement n&apos;existe plus.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>Un horaire doit avoir un nom.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>Le nom d&apos;un horaire ne peut ni commencer ni se terminer par un espace, ni contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Il existe déjà un horaire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>L&apos;horaire Habituel garde son nom&#xa0;: il s&apos;applique à toutes les dates pour lesquelles le calendrier n&apos;en prévoit pas d&apos;autre.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>L&apos;horaire Habituel ne peut pas être supprimé&#xa0;: il s&apos;applique à toutes les dates pour lesquelles le calendrier n&apos;en prévoit pas d&apos;autre.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>L&apos;horaire «&#xa0;%1&#xa0;» est utilisé par %2. Modifiez ou supprimez d&apos;abord cette entrée du calendrier.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>L&apos;horaire «&#xa0;%1&#xa0;» est utilisé par %2. Modifiez ou supprimez d&apos;abord ces entrées du calendrier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>«&#xa0;%1&#xa0;», à %2, passerait avant minuit. Aucun événement n&apos;a été décalé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>«&#xa0;%1&#xa0;», à %2, dépasserait minuit. Aucun événement n&apos;a été décalé.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>il n&apos;existe aucun horaire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>Impossible d&apos;ajouter l&apos;entrée du calendrier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>L&apos;entrée du calendrier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>L&apos;entrée du calendrier ne peut pas être modifiée ainsi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>L&apos;entrée du calendrier «&#xa0;%1&#xa0;» n&apos;est pas reconnue et n&apos;est pas prise en compte&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; n&apos;est pas une entrée connue de Tavolin</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>elle n&apos;indique aucun horaire</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>elle n&apos;a pas de date de début</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date au format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>elle se termine avant de commencer</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>une entrée sans nom</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>%1 a des dates illisibles (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 se termine avant de commencer</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>elle se termine après l&apos;an 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 se répète plus d&apos;une fois par jour, ce qui est impossible pour une entrée «&#xa0;toute la journée&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>ses entrées périodiques sont trop longues à traiter</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 se répète d&apos;une façon que Tavolin ne sait pas traiter (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 se répète trop souvent pour que Tavolin puisse en tenir compte</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>ses entrées se répètent trop souvent pour que Tavolin puisse en tenir compte</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>il contient des données binaires et non du texte de calendrier</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>ce n&apos;est pas du texte UTF-8, comme doivent l&apos;être les fichiers de calendrier</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>ce n&apos;est pas un fichier de calendrier (.ics), ou il est incomplet</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>il ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>le système n&apos;indique aucun dossier pour les données du programme</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier et non un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube et non un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique et non un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket et non un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>il contient plus de %1 octets</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Le fichier existant n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>il dépasserait %1 Mo, et Tavolin ne le relirait pas</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>une fois ses entités développées, il dépasse %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 n&apos;est pas un planning que Tavolin sait lire&#xa0;: %2 (ligne %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>il contient des octets qui ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>il n&apos;a pas d&apos;élément racine</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Tavolin le laisse où il est et ne l&apos;écrasera pas&#xa0;; tant qu&apos;il restera illisible, Tavolin fonctionne avec un planning vide.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 est un dossier et non un fichier de planning.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 Tavolin le laisse tel quel et ne l&apos;écrasera pas.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Il n&apos;a pas pu non plus être mis de côté&#xa0;; copiez-le en lieu sûr avant que Tavolin ne l&apos;écrase.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 Il a été mis de côté sous le nom %2, et Tavolin démarre avec un planning vide.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>Impossible d&apos;enregistrer le planning&#xa0;: %1 n&apos;a pas pu être lu au démarrage de Tavolin, et l&apos;enregistrement le remplacerait.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>sonné à la main</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>L&apos;événement joue encore ; arrêtez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>un autre programme l’a modifié depuis que Tavolin l’a lu</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>Un autre programme a modifié %1 depuis que Tavolin l’a lu. Cette version est conservée sous %2, et le planning de Tavolin est enregistré à sa place.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>le fichier s’est terminé après %1 s sur les %2 s qu’il annonce</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>son son précédent jouait encore à sa seconde, il n’a donc pas été relancé</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>seuls %1 de ses %2 octets ont pu être écrits</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 contient du son %2, que Tavolin ne joue que depuis un fichier dont le nom se termine par %3</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>le fichier a été lu trop lentement&#xa0;: le son s’est interrompu %1 s en tout</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Une sortie réseau doit avoir un nom</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Il existe déjà une sortie réseau «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1&#xa0;: %2 n&apos;est pas une adresse multicast (224.0.0.0 à 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1&#xa0;: le port %2 n&apos;est pas compris entre 1 et 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1&#xa0;: Tavolin ne sait pas envoyer «&#xa0;%2&#xa0;»&#xa0;; il envoie PCMU, PCMA, G722 et L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1&#xa0;: une durée de paquet de %2 ms n&apos;est pas comprise entre 10 et 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1&#xa0;: un TTL de %2 n&apos;est pas compris entre 1 et 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1&#xa0;: un retard de %2 ms n&apos;est pas compris entre 0 et 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1&#xa0;: cette machine n&apos;a aucune carte réseau d&apos;adresse %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1&#xa0;: impossible d&apos;envoyer à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 ne fait plus partie des sorties réseau</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; n’est pas un type de sortie réseau vers lequel Tavolin envoie</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1&#xa0;; les sonneries sont diffusées sur la sortie par défaut jusqu&apos;à ce qu&apos;on puisse y envoyer.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>Pas de serveur de son&#xa0;: seules les sorties réseau peuvent jouer (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Tous droits réservés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Aucune sonnerie</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Horaire %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Vacances d&apos;hiver</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Sonneries</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Aucune sonnerie (jour de congé)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>L&apos;horaire %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>S&amp;onneries</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>&amp;Pas de sonnerie aujourd&apos;hui</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>&amp;Utiliser un autre horaire aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Ajoute comme jours de congé les entrées «&#xa0;toute la journée&#xa0;» d&apos;un fichier iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Entrée non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Conservée telle quelle dans settings.xml&#xa0;; ses dates sont traitées comme si elle n&apos;existait pas.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passée</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Chevauche %1&#xa0;: aux dates communes, c&apos;est l&apos;entrée qui commence le plus tard qui s&apos;applique.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Aujourd&apos;hui est déjà un jour de congé</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Désactive toutes les sonneries aujourd&apos;hui&#xa0;; supprimez l&apos;entrée pour annuler</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Aujourd&apos;hui est un jour de congé</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Utilise un autre horaire aujourd&apos;hui&#xa0;; supprimez l&apos;entrée pour annuler</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Modifier l&apos;entrée du calendrier</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>l&apos;entrée non reconnue</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>le jour de congé du %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>le jour de congé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>l&apos;horaire %1 du %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>«&#xa0;%1&#xa0;», qui utilise l&apos;horaire %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Importer des jours de congé depuis un calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>Impossible d&apos;importer %1&#xa0;: ses entrées périodiques sont trop longues à traiter. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>Impossible d&apos;importer %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n jour de congé</numerusform>
            <numerusform>%n jours de congé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n entrée)</numerusform>
            <numerusform> (%n entrées)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>Importation de %2&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n figurait déjà dans la liste.</numerusform>
            <numerusform>%n figuraient déjà dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>%n entrée avec une heure ignorée&#xa0;: seules les entrées «&#xa0;toute la journée&#xa0;» deviennent des jours de congé.</numerusform>
            <numerusform>%n entrées avec une heure ignorées&#xa0;: seules les entrées «&#xa0;toute la journée&#xa0;» deviennent des jours de congé.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Pas de sonnerie aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Utiliser un autre horaire aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Il n&apos;existe encore aucun horaire en dehors de Habituel. Créez-en d&apos;abord un avec Horaire &gt; Nouvel horaire.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>Quel horaire utiliser aujourd&apos;hui (%1) à la place de l&apos;horaire habituel&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horaire</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Ce jour de congé dure %1 jours, du %2 au %3&#xa0;: aucune sonnerie ne retentit pendant ces jours. Est-ce bien cela&#xa0;?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Ces dates durent %1 jours, du %2 au %3&#xa0;: l’horaire %4 sonne chacun de ces jours. Est-ce bien cela&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Propriétés de l&apos;événement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>Lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Joue sur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Schedule&apos;s output</source>
        <translation>Sortie du planning</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connectée)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Sonné en retard</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqué</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Sonné</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A bell&apos;s result and why: &quot;Failed: the file … does not exist&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Historique des sonneries</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Aucune sonnerie n&apos;a encore retenti.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>Hora&amp;ire&#xa0;:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Aucun événement pour l&apos;instant. Choisissez Événement &gt; Nouveau, ou appuyez sur Inser, pour ajouter le premier.
Les événements s&apos;ajoutent et se modifient quand le planning est suspendu.</translation>
    </message>
    <message>
        <source>&amp;Show Tavolin</source>
        <translation>&amp;Afficher Tavolin</translation>
    </message>
    <message>
        <source>&amp;Hide Tavolin</source>
        <translation>&amp;Masquer Tavolin</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Suspendre le planning</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Lancer le planning</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendrier...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Jours de congé et dates qui utilisent un autre horaire (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Nouvel horaire...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>&amp;Décaler les heures...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>&amp;Sonner maintenant</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À p&amp;ropos...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>É&amp;vénement</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Planning</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horaire</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Autres commandes</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>Voulez-vous réessayer, fermer sans enregistrer ou revenir à Tavolin&#xa0;?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>Fermer sans enregistrer&#xa0;? Les modifications faites depuis le dernier enregistrement seront perdues.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (inutilisé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 (suspendu)</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Suspendez le planning pour modifier les événements</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Il n&apos;y a encore aucun événement</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>Le planning est suspendu</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>Le planning est en marche</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Ajoutez d&apos;abord un événement</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>L&apos;horaire Habituel existe toujours et garde son nom</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Aucun son en cours de lecture</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>Suspendu&#xa0;: aucune sonnerie ne retentira avant un clic sur «&#xa0;Lancer le planning&#xa0;».</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Dernier échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. Aucune sonnerie ne sera audible tant que le son ne sera pas rétabli.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>Supprimer l&apos;événement «&#xa0;%1&#xa0;» prévu à %2&#xa0;?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>Il ne contient aucun événement.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>%n événement sera supprimé avec lui.</numerusform>
            <numerusform>Ses %n événements seront supprimés avec lui.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>Supprimer l&apos;horaire «&#xa0;%1&#xa0;»&#xa0;? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Tout arrêter</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Propriétés par défaut (pour les nouveaux événements)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Choisissez la sortie audio sur laquelle les événements sont joués</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Sortie audio</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Lancer Tavolin à l&apos;ouverture de ma session</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Ajoute Tavolin aux programmes que votre bureau lance à l&apos;ouverture de session&#xa0;; l&apos;option «&#xa0;Démarrer réduit&#xa0;» détermine alors si sa fenêtre s&apos;affiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Sorties réseau (haut-parleurs IP)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Sorties réseau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Ajouter une sortie réseau</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Mo&amp;difier…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Modifier la sortie réseau</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Retirer la sortie réseau</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>Envoyer un son d’&amp;essai</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Envoyer un son d’essai</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Joue maintenant un son bref sur la sortie choisie, pour l’entendre et voir son retard</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Son d’essai</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Pourquoi les sorties réseau ne peuvent pas être prises</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Utilisable</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>Inutilisable : %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Pas de son d’essai : %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>Le son d’essai partira une fois que OK aura enregistré cette sortie.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Pas de son d’essai : « %1 » ne fait pas encore partie des sorties sur lesquelles Tavolin joue.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Un son d’essai joue sur « %1 ».</translation>
    </message>
</context>
<context>
    <name>TimetableDialogs</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Exam day</source>
        <translation>Jour d&apos;examen</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Nouvel horaire</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>Une &amp;copie des événements de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>&amp;Aucun événement</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Commencer avec</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Renommer l&apos;horaire</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>Les dates du calendrier qui l&apos;utilisent suivront ce changement.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Décaler les heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>The unit after the number of minutes to shift by, with its space</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Moves every event of &quot;%1&quot; by this many minutes: later when the number is positive, earlier when it is negative.</source>
        <translation>Décale tous les événements de «&#xa0;%1&#xa0;» de ce nombre de minutes&#xa0;: plus tard si le nombre est positif, plus tôt s&apos;il est négatif.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Décaler de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà le nom de l’horaire des autres jours. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Habituel</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Nouveau mot de passe de la page web&#xa0;: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Le même mot de passe à nouveau&#xa0;: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>Aucun mot de passe n’a été donné&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>Les deux mots de passe diffèrent&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>Le mot de passe doit compter au moins 8 caractères&#xa0;; rien n’a changé.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>Le mot de passe est défini (%1). La page web le demande désormais&#xa0;; qui s’était connecté avec l’ancien se reconnecte.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>Voici le jeton «&#xa0;%1&#xa0;»&#xa0;; il n’est affiché que maintenant. Envoyez-le sous la forme &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>Le jeton «&#xa0;%1&#xa0;» est révoqué.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>Il n’y a aucun jeton d’API.</translation>
    </message>
</context>
</TS>
