<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>Could not remove %1: %2.</source>
        <translation>Não foi possível remover %1: %2.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: the folder %1 cannot be made.</source>
        <translation>O Tavolin não poderá iniciar ao fazer login: não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Tavolin cannot start at login: %1</source>
        <translation>O Tavolin não poderá iniciar ao fazer login: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tavolin is already running as a service, without a window, and rings this schedule&apos;s bells.</source>
        <translation>O Tavolin já está em execução como serviço, sem janela, e está tocando os sinais desta agenda.</translation>
    </message>
    <message>
        <source>Tavolin is already running without a window (tavolin --headless) and rings this schedule&apos;s bells.</source>
        <translation>O Tavolin já está em execução sem janela (tavolin --headless) e está tocando os sinais desta agenda.</translation>
    </message>
    <message>
        <source>To edit the schedule here, stop the service first:</source>
        <translation>Para editar a agenda aqui, pare o serviço primeiro:</translation>
    </message>
    <message>
        <source>To edit the schedule here, end that copy first.</source>
        <translation>Para editar a agenda aqui, feche primeiro o Tavolin que já está em execução.</translation>
    </message>
    <message>
        <source>Tavolin is already running.</source>
        <translation>O Tavolin já está em execução.</translation>
    </message>
</context>
<context>
    <name>NetworkOutputDialog</name>
    <message>
        <source>Add Network Output</source>
        <translation>Adicionar saída de rede</translation>
    </message>
    <message>
        <source>Change Network Output</source>
        <translation>Alterar saída de rede</translation>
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
        <translation>Prédio B</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Endereço</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255</source>
        <translation>O grupo multicast que os alto-falantes escutam, de 224.0.0.0 a 239.255.255.255</translation>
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
        <translation>&amp;Interface (opcional)</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>the system&apos;s route</source>
        <translation>a rota do sistema</translation>
    </message>
    <message>
        <source>The IPv4 address of this computer&apos;s network card to send from</source>
        <translation>O endereço IPv4 da placa de rede deste computador de onde enviar</translation>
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
        <translation>Por quantos roteadores o som pode passar, de 1 a 255</translation>
    </message>
    <message>
        <source>&amp;Delay (ms)</source>
        <translation>&amp;Atraso (ms)</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Atraso (ms)</translation>
    </message>
    <message>
        <source>The speakers&apos; own playout delay: sending starts that much earlier</source>
        <translation>O atraso de reprodução próprio dos alto-falantes: o envio começa esse tanto antes</translation>
    </message>
    <message>
        <source>Packet &amp;time (ms)</source>
        <translation>Duração do pa&amp;cote (ms)</translation>
    </message>
    <message>
        <source>Packet time (ms)</source>
        <translation>Duração do pacote (ms)</translation>
    </message>
    <message>
        <source>The sound each packet carries, 10 to 40 ms</source>
        <translation>O som que cada pacote leva, de 10 a 40 ms</translation>
    </message>
    <message>
        <source>Why the output cannot be taken</source>
        <translation>Por que a saída não pode ser aceita</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>%1 (network): %2</source>
        <extracomment>An output that is a network output and cannot be used: &quot;Building B (network): No route to 239.1.1.1&quot;</extracomment>
        <translation>%1 (rede): %2</translation>
    </message>
    <message>
        <source>%1 (network)</source>
        <extracomment>An output that is a network output: &quot;Building B (network)&quot;</extracomment>
        <translation>%1 (rede)</translation>
    </message>
</context>
<context>
    <name>TClockLabel</name>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Runs the schedule in &lt;file&gt; instead of the user&apos;s settings.xml.</source>
        <translation>Executa a agenda do &lt;arquivo&gt; em vez do settings.xml do usuário.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --config, as --help shows it: --config &lt;file&gt;</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Exibe a ajuda sobre as opções de linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Exibe informações sobre a versão.</translation>
    </message>
    <message>
        <source>Plays audio files at fixed times of day.</source>
        <translation>Toca arquivos de áudio em horas marcadas ao longo do dia.</translation>
    </message>
    <message>
        <source>Runs the schedule without a window or a display.</source>
        <translation>Executa a agenda sem janela nem tela.</translation>
    </message>
    <message>
        <source>With --headless: serves the web page and API on &lt;address:port&gt;, such as 127.0.0.1:8640.</source>
        <translation>Com --headless: serve a página web e a API em &lt;endereço:porta&gt;, por exemplo 127.0.0.1:8640.</translation>
    </message>
    <message>
        <source>address:port</source>
        <extracomment>The value of --listen, as --help shows it</extracomment>
        <translation>endereço:porta</translation>
    </message>
    <message>
        <source>Serves HTTPS with the PEM certificate in &lt;file&gt;.</source>
        <translation>Serve HTTPS com o certificado PEM do &lt;arquivo&gt;.</translation>
    </message>
    <message>
        <source>The PEM private key of --tls-cert.</source>
        <translation>A chave privada PEM de --tls-cert.</translation>
    </message>
    <message>
        <source>With --listen: also answers requests that name the service &lt;name&gt; (its name in the school&apos;s DNS); may be given more than once.</source>
        <translation>Com --listen: responde também às requisições que chamam o serviço &lt;nome&gt; (seu nome no DNS da escola); pode ser dado mais de uma vez.</translation>
    </message>
    <message>
        <source>Asks twice for the web page&apos;s password and stores its hash.</source>
        <translation>Pede duas vezes a senha da página web e guarda o hash dela.</translation>
    </message>
    <message>
        <source>Makes an API token called &lt;name&gt; and prints it once.</source>
        <translation>Cria um token da API chamado &lt;nome&gt; e o mostra uma única vez.</translation>
    </message>
    <message>
        <source>name</source>
        <extracomment>The value of --new-token and --revoke-token, as --help shows it</extracomment>
        <translation>nome</translation>
    </message>
    <message>
        <source>Lists the API tokens.</source>
        <translation>Lista os tokens da API.</translation>
    </message>
    <message>
        <source>Revokes the API token called &lt;name&gt;.</source>
        <translation>Revoga o token da API chamado &lt;nome&gt;.</translation>
    </message>
    <message>
        <source>--listen serves the web page of a schedule that runs without a window: add --headless.</source>
        <translation>--listen serve a página web de uma agenda executada sem janela: adicione --headless.</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>%1 is before the first day, %2.</source>
        <extracomment>%1 is the date typed, %2 the entry&apos;s first day</extracomment>
        <translation>%1 é anterior ao primeiro dia, %2.</translation>
    </message>
    <message>
        <source>Not a date: type it as %1 or %2.</source>
        <extracomment>Under a calendar entry&apos;s dates; %1 and %2 are the same date written two ways</extracomment>
        <translation>Não é uma data: digite %1 ou %2.</translation>
    </message>
</context>
<context>
    <name>TEventFields</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Week Days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Fim de semana</translation>
    </message>
    <message>
        <source>Event Days</source>
        <translation>Dias do evento</translation>
    </message>
    <message>
        <source>Choose audio file for this event</source>
        <translation>Escolha o arquivo de áudio deste evento</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Event &amp;Time</source>
        <translation>&amp;Hora do evento</translation>
    </message>
    <message>
        <source>Event &amp;Name</source>
        <translation>&amp;Nome do evento</translation>
    </message>
    <message>
        <source>&amp;Audio File</source>
        <translation>&amp;Arquivo de áudio</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.wma *.flac *.mp4);;All playable files (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;All files (*)</source>
        <translation>Arquivos de áudio (*.wav *.mp3 *.wma *.flac *.mp4);;Todos os arquivos reproduzíveis (*.wav *.mp3 *.wma *.flac *.mp4 *.ogg *.aiff);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>TScheduleGrid</name>
    <message>
        <source>Act</source>
        <extracomment>The grid&apos;s first column: whether the event plays, failed or never rings</extracomment>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Tocando</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A weekday&apos;s box in the grid, as a screen reader says it: &quot;Monday: yes&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agenda</translation>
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
Toca em: %2</translation>
    </message>
</context>
<context>
    <name>TTimeField</name>
    <message>
        <source>Not a time: type it as 8:10, 8:10:30, 8.10 or 0810.</source>
        <extracomment>Under the event&apos;s time, when what was typed there is no time of day</extracomment>
        <translation>Não é um horário: digite 8:10, 8:10:30, 8.10 ou 0810.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Default output</source>
        <translation>Saída padrão</translation>
    </message>
    <message>
        <source>Audio device %1</source>
        <translation>Dispositivo de áudio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1</source>
        <translation>Não foi possível abrir o dispositivo de áudio %1</translation>
    </message>
    <message>
        <source>Error initializing audio device %1: %2</source>
        <translation>Não foi possível abrir o dispositivo de áudio %1: %2</translation>
    </message>
    <message>
        <source>No sound output: %1</source>
        <translation>Nenhuma saída de áudio disponível: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: %1</source>
        <translation>Não foi possível conectar ao servidor de som: %1</translation>
    </message>
    <message>
        <source>Cannot reach the sound server: it does not answer</source>
        <translation>Não foi possível conectar ao servidor de som: ele não responde</translation>
    </message>
    <message>
        <source>The sound server did not list its outputs</source>
        <translation>O servidor de som não informou as saídas disponíveis</translation>
    </message>
    <message>
        <source>no answer from the sound server</source>
        <translation>o servidor de som não respondeu</translation>
    </message>
    <message>
        <source>No audio device %1</source>
        <translation>O dispositivo de áudio %1 não existe</translation>
    </message>
    <message>
        <source>Audio device %1 is not ready</source>
        <translation>O dispositivo de áudio %1 não está pronto</translation>
    </message>
    <message>
        <source>%1 is not connected</source>
        <translation>a saída %1 não está conectada</translation>
    </message>
    <message>
        <source>its output %1 went away</source>
        <translation>a saída %1 foi desconectada</translation>
    </message>
    <message>
        <source>its output %1 failed: %2</source>
        <translation>a saída %1 falhou: %2</translation>
    </message>
    <message>
        <source>its output %1 keeps failing: %2</source>
        <translation>a saída %1 continua falhando: %2</translation>
    </message>
    <message>
        <source>cannot reach PipeWire: %1</source>
        <translation>não foi possível conectar ao PipeWire: %1</translation>
    </message>
    <message>
        <source>cannot make a PipeWire stream: %1</source>
        <translation>não foi possível criar um fluxo no PipeWire: %1</translation>
    </message>
    <message>
        <source>PipeWire refused the stream</source>
        <translation>o PipeWire recusou o fluxo</translation>
    </message>
    <message>
        <source>played on the default output: %1</source>
        <translation>na saída padrão: %1</translation>
    </message>
    <message>
        <source>%1 is connected again; bells play there again.</source>
        <translation>A saída %1 foi conectada de novo; os sinais voltam a tocar nela.</translation>
    </message>
    <message>
        <source>%1 is not connected; bells play on the default output until it is back.</source>
        <translation>A saída %1 não está conectada; os sinais tocam na saída padrão até ela voltar.</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>O arquivo %1 não existe</translation>
    </message>
    <message>
        <source>%1 is a folder, not an audio file</source>
        <translation>%1 é uma pasta, não um arquivo de áudio</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe or a device; Tavolin plays only files</source>
        <translation>%1 não é um arquivo, mas um pipe ou um dispositivo; o Tavolin só toca arquivos</translation>
    </message>
    <message>
        <source>it plays .wav, .aiff, .mp3, .ogg, .flac, .wma and .mp4 files</source>
        <translation>ele toca arquivos .wav, .aiff, .mp3, .ogg, .flac, .wma e .mp4</translation>
    </message>
    <message>
        <source>Tavolin cannot tell what kind of file %1 is, as its name has no extension; %2</source>
        <translation>O Tavolin não consegue saber que tipo de arquivo é %1, pois o nome não tem extensão; %2</translation>
    </message>
    <message>
        <source>Tavolin does not play %1 files; %2</source>
        <translation>O Tavolin não toca arquivos %1; %2</translation>
    </message>
    <message>
        <source>%1 is not a sound file that Tavolin can read (%2)</source>
        <translation>%1 não é um arquivo de áudio que o Tavolin consiga ler (%2)</translation>
    </message>
    <message>
        <source>%1: implausible audio format (%2 Hz, %3 channels)</source>
        <translation>%1: formato de áudio inválido (%2 Hz, %3 canais)</translation>
    </message>
    <message>
        <source>its file could not be read further (%1)</source>
        <translation>não foi possível continuar lendo o arquivo (%1)</translation>
    </message>
    <message>
        <source>its file is damaged from there on</source>
        <translation>o arquivo está danificado a partir desse ponto</translation>
    </message>
    <message>
        <source>Only whole files, played once, are supported</source>
        <translation>Só são aceitos arquivos inteiros, tocados uma única vez</translation>
    </message>
    <message>
        <source>No day is ticked, so this event never rings.</source>
        <translation>Nenhum dia está marcado, então este evento nunca toca.</translation>
    </message>
    <message>
        <source>No audio file is chosen, so this event never rings.</source>
        <translation>Nenhum arquivo de áudio foi escolhido, então este evento nunca toca.</translation>
    </message>
    <message>
        <source>It has no time of day, so this event never rings.</source>
        <translation>Não há hora definida, então este evento nunca toca.</translation>
    </message>
    <message>
        <source>%1 is not a time of day: the seconds of a day run from 0 to 86399 (23:59:59).</source>
        <translation>%1 não é uma hora do dia: os segundos de um dia vão de 0 a 86399 (23:59:59).</translation>
    </message>
    <message>
        <source>the clock went from %1 to %2</source>
        <translation>o relógio mudou de %1 para %2</translation>
    </message>
    <message>
        <source>the clock skipped this hour for daylight saving time</source>
        <translation>o relógio pulou esta hora por causa do horário de verão</translation>
    </message>
    <message>
        <source>no tick came at its second (the clock was set, or the machine was asleep or busy)</source>
        <translation>o temporizador não disparou no segundo marcado (o relógio foi ajustado, ou o computador estava em suspensão ou ocupado)</translation>
    </message>
    <message>
        <source>its file did not open within %1 seconds of its time (a slow disk or network share?)</source>
        <translation>o arquivo não abriu em até %1 segundos após a hora marcada (disco lento ou compartilhamento de rede?)</translation>
    </message>
    <message>
        <source>its file took that long to open</source>
        <translation>o arquivo demorou esse tempo para abrir</translation>
    </message>
    <message>
        <source>its output did not start it within %1 seconds of its time</source>
        <translation>a saída não começou a tocar o sinal em até %1 segundos após a hora marcada</translation>
    </message>
    <message>
        <source>its output was not ready at its second</source>
        <translation>a saída não estava pronta no segundo marcado</translation>
    </message>
    <message>
        <source>by %1 s; %2</source>
        <extracomment>How late a bell rang, then why: &quot;by 2.7 s; its file took that long to open&quot;</extracomment>
        <translation>%1 s; %2</translation>
    </message>
    <message>
        <source>after %1 s; %2</source>
        <extracomment>When a bell was cut short, then why: &quot;after 3.0 s; its output … went away&quot;</extracomment>
        <translation>após %1 s; %2</translation>
    </message>
    <message>
        <source>Could not ring at %1: %2</source>
        <translation>Não foi possível tocar em %1: %2</translation>
    </message>
    <message>
        <source>Missed at %1: %2</source>
        <translation>Não tocou em %1: %2</translation>
    </message>
    <message>
        <source>Rang late at %1: %2</source>
        <translation>Tocou atrasado em %1: %2</translation>
    </message>
    <message>
        <source>Cut short at %1: %2</source>
        <translation>Interrompido em %1: %2</translation>
    </message>
    <message>
        <source>No bell in the next 7 days</source>
        <translation>Nenhum sinal nos próximos 7 dias</translation>
    </message>
    <message>
        <source>Next: %1 at %2, in %3</source>
        <extracomment>The next bell: event, time (a weekday before it when not today), how long until it</extracomment>
        <translation>Próximo: %1 (%2), daqui a %3</translation>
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
        <translation>Hoje é dia de folga</translation>
    </message>
    <message>
        <source>Today is a day off: %1</source>
        <translation>Hoje é dia de folga: %1</translation>
    </message>
    <message>
        <source>Today: %1 timetable</source>
        <translation>Hoje: horário %1</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events.</source>
        <translation>Pause a agenda para editar os eventos.</translation>
    </message>
    <message>
        <source>The event is no longer there.</source>
        <translation>O evento não existe mais.</translation>
    </message>
    <message>
        <source>A timetable needs a name.</source>
        <translation>O horário precisa de um nome.</translation>
    </message>
    <message>
        <source>A timetable&apos;s name cannot begin or end with a space or hold a line break.</source>
        <translation>O nome do horário não pode começar nem terminar com espaço, nem conter quebra de linha.</translation>
    </message>
    <message>
        <source>There is a timetable &quot;%1&quot; already.</source>
        <translation>Já existe um horário &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Regular timetable keeps its name: it rings on every date the calendar gives no other.</source>
        <translation>O horário Normal mantém o próprio nome: ele toca em todas as datas para as quais o calendário não indica outro.</translation>
    </message>
    <message>
        <source>The Regular timetable cannot be deleted: it rings on every date the calendar gives no other.</source>
        <translation>O horário Normal não pode ser excluído: ele toca em todas as datas para as quais o calendário não indica outro.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete that entry in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>O horário &quot;%1&quot; é usado em %2. Altere ou exclua esse item do calendário primeiro.</translation>
    </message>
    <message>
        <source>The timetable &quot;%1&quot; is used by %2. Change or delete those entries in the calendar first.</source>
        <extracomment>%2 lists the calendar entries that use the timetable</extracomment>
        <translation>O horário &quot;%1&quot; é usado em %2. Altere ou exclua esses itens do calendário primeiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move before midnight. Nothing was moved.</source>
        <translation>O evento &quot;%1&quot; marcado para %2 passaria para antes da meia-noite. Nada foi deslocado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at %2 would move past midnight. Nothing was moved.</source>
        <translation>O evento &quot;%1&quot; marcado para %2 passaria da meia-noite. Nada foi deslocado.</translation>
    </message>
    <message>
        <source>there is no timetable &quot;%1&quot;</source>
        <translation>não existe nenhum horário &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The calendar entry cannot be added: %1.</source>
        <translation>Não é possível adicionar o item do calendário: %1.</translation>
    </message>
    <message>
        <source>The calendar entry is no longer there.</source>
        <translation>O item do calendário não existe mais.</translation>
    </message>
    <message>
        <source>The calendar entry cannot be changed so: %1.</source>
        <translation>Não é possível alterar o item do calendário dessa forma: %1.</translation>
    </message>
    <message>
        <source>The calendar entry &quot;%1&quot; is not understood and counts for nothing: %2</source>
        <translation>O item do calendário &quot;%1&quot; não foi reconhecido e não tem efeito: %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not an entry Tavolin knows</source>
        <translation>&lt;%1&gt; não é um tipo de item que o Tavolin reconheça</translation>
    </message>
    <message>
        <source>it names no timetable</source>
        <translation>não indica nenhum horário</translation>
    </message>
    <message>
        <source>it has no From date</source>
        <translation>falta a data inicial (De)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>&quot;%1&quot; não é uma data no formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina antes de começar</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>o arquivo tem mais de %1 MB</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>um evento sem nome</translation>
    </message>
    <message>
        <source>the dates of %1 cannot be read (%2)</source>
        <translation>as datas de %1 não podem ser lidas (%2)</translation>
    </message>
    <message>
        <source>%1 ends before it starts</source>
        <translation>%1 termina antes de começar</translation>
    </message>
    <message>
        <source>it ends after the year 9999</source>
        <translation>termina depois do ano 9999</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which an all-day event cannot (%2)</source>
        <translation>%1 se repete mais de uma vez por dia, o que um evento de dia inteiro não pode fazer (%2)</translation>
    </message>
    <message>
        <source>its repeating events take too long to follow</source>
        <translation>os eventos recorrentes dele demoram demais para serem processados</translation>
    </message>
    <message>
        <source>%1 repeats in a way that cannot be followed (%2)</source>
        <translation>%1 se repete de uma forma que não pode ser processada (%2)</translation>
    </message>
    <message>
        <source>%1 repeats too often to be followed</source>
        <translation>%1 se repete vezes demais para ser processado</translation>
    </message>
    <message>
        <source>its events repeat too often to be followed</source>
        <translation>os eventos dele se repetem vezes demais para serem processados</translation>
    </message>
    <message>
        <source>it holds binary data, not calendar text</source>
        <translation>o arquivo contém dados binários, não texto de calendário</translation>
    </message>
    <message>
        <source>it is not UTF-8 text, as calendar files are</source>
        <translation>o arquivo não é texto UTF-8, como são os arquivos de calendário</translation>
    </message>
    <message>
        <source>it is not a calendar (.ics) file, or it is incomplete</source>
        <translation>não é um arquivo de calendário (.ics) ou está incompleto</translation>
    </message>
    <message>
        <source>it cannot be opened: %1</source>
        <translation>o arquivo não pode ser aberto: %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>o arquivo não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the system names no folder for the program&apos;s data</source>
        <translation>o sistema não indica nenhuma pasta para os dados do programa</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes</source>
        <translation>o arquivo tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file there is unchanged.</source>
        <translation>Não foi possível salvar %1: %2. O arquivo existente não foi alterado.</translation>
    </message>
    <message>
        <source>it would hold more than %1 MB, and Tavolin would not read it back</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>teria mais de %1 MB, e o Tavolin não o leria de volta</translation>
    </message>
    <message>
        <source>its entities make it larger than %1 MB</source>
        <translation>com as entidades expandidas, o arquivo passa de %1 MB</translation>
    </message>
    <message>
        <source>%1 is not a schedule Tavolin can read: %2 (line %3).</source>
        <translation>%1 não é um arquivo de agenda que o Tavolin consiga ler: %2 (linha %3).</translation>
    </message>
    <message>
        <source>it holds bytes that are not UTF-8 text</source>
        <translation>o arquivo contém bytes que não são texto UTF-8</translation>
    </message>
    <message>
        <source>it has no root element</source>
        <translation>o arquivo não tem elemento raiz</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Tavolin leaves it where it is and will not save over it; until it can be read, Tavolin runs an empty schedule.</source>
        <translation>Não foi possível ler %1: %2. O Tavolin deixa o arquivo onde está e não vai salvar por cima dele; enquanto ele não puder ser lido, o Tavolin executa uma agenda vazia.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a schedule file.</source>
        <translation>%1 é uma pasta, não um arquivo de agenda.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Não foi possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 Tavolin leaves it as it is and will not save over it.</source>
        <extracomment>Follows the reason a schedule file given with --config cannot be read</extracomment>
        <translation>%1 O Tavolin deixa o arquivo como está e não vai salvar por cima dele.</translation>
    </message>
    <message>
        <source>%1 It could not be moved aside either; copy it somewhere safe before Tavolin saves over it.</source>
        <extracomment>Follows the reason settings.xml cannot be read</extracomment>
        <translation>%1 Também não foi possível tirar o arquivo do lugar; copie-o para um local seguro antes que o Tavolin salve por cima dele.</translation>
    </message>
    <message>
        <source>%1 It has been kept as %2, and Tavolin starts with an empty schedule.</source>
        <extracomment>Follows the reason settings.xml cannot be read; %2 is where it has been kept</extracomment>
        <translation>%1 O arquivo foi guardado como %2, e o Tavolin inicia com uma agenda vazia.</translation>
    </message>
    <message>
        <source>Could not save the schedule: %1 could not be read when Tavolin started, and saving would replace it.</source>
        <translation>Não foi possível salvar a agenda: %1 não pôde ser lido quando o Tavolin foi iniciado, e salvar agora o substituiria.</translation>
    </message>
    <message>
        <source>rung by hand</source>
        <translation>tocado manualmente</translation>
    </message>
    <message>
        <source>The event still plays; stop it first.</source>
        <translation>O evento ainda está tocando; pare-o primeiro.</translation>
    </message>
    <message>
        <source>another program changed it since Tavolin read it</source>
        <extracomment>Why a schedule was not saved, after &quot;Could not save &lt;file&gt;: &quot;</extracomment>
        <translation>outro programa o alterou desde que o Tavolin o leu</translation>
    </message>
    <message>
        <source>%1 had been changed by another program since Tavolin read it. That version is kept as %2, and Tavolin&apos;s schedule is saved in its place.</source>
        <extracomment>%2 is where the other program&apos;s version of the schedule has been kept</extracomment>
        <translation>Outro programa alterou %1 desde que o Tavolin o leu. Essa versão foi guardada como %2, e a agenda do Tavolin foi salva no lugar dela.</translation>
    </message>
    <message>
        <source>its file ended after %1 s of the %2 s it says it holds</source>
        <extracomment>%1 and %2 are seconds, with one decimal</extracomment>
        <translation>o arquivo terminou após %1 s dos %2 s que diz conter</translation>
    </message>
    <message>
        <source>its sound from before still played at its second, so it was not started again</source>
        <translation>o som anterior ainda tocava no seu segundo, então não foi iniciado de novo</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>só foi possível gravar %1 dos seus %2 bytes</translation>
    </message>
    <message>
        <source>%1 holds %2 sound, which Tavolin plays only from a file whose name ends in %3</source>
        <extracomment>%2 names a kind of sound file (&quot;FLAC&quot;), %3 the ending of its name (&quot;.flac&quot;)</extracomment>
        <translation>%1 contém som %2, que o Tavolin só toca de um arquivo cujo nome termina em %3</translation>
    </message>
    <message>
        <source>its file was read too slowly: the sound broke off for %1 s in all</source>
        <extracomment>%1 is seconds, with one decimal</extracomment>
        <translation>o arquivo foi lido devagar demais: o som foi interrompido por %1 s no total</translation>
    </message>
    <message>
        <source>A network output needs a name</source>
        <translation>Uma saída de rede precisa de um nome</translation>
    </message>
    <message>
        <source>There is a network output &quot;%1&quot; already</source>
        <translation>Já existe uma saída de rede &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2 is not a multicast address (224.0.0.0 to 239.255.255.255)</source>
        <extracomment>%2 is the address given, such as 192.168.1.20</extracomment>
        <translation>%1: %2 não é um endereço multicast (224.0.0.0 a 239.255.255.255)</translation>
    </message>
    <message>
        <source>%1: the port %2 is not between 1 and 65535</source>
        <translation>%1: a porta %2 não está entre 1 e 65535</translation>
    </message>
    <message>
        <source>%1: Tavolin cannot send &quot;%2&quot;; it sends PCMU, PCMA, G722 and L16</source>
        <translation>%1: o Tavolin não sabe enviar &quot;%2&quot;; ele envia PCMU, PCMA, G722 e L16</translation>
    </message>
    <message>
        <source>%1: a packet time of %2 ms is not between 10 and 40 ms</source>
        <translation>%1: um tempo de pacote de %2 ms não está entre 10 e 40 ms</translation>
    </message>
    <message>
        <source>%1: a TTL of %2 is not between 1 and 255</source>
        <translation>%1: um TTL de %2 não está entre 1 e 255</translation>
    </message>
    <message>
        <source>%1: a delay of %2 ms is not between 0 and 10000 ms</source>
        <translation>%1: um atraso de %2 ms não está entre 0 e 10000 ms</translation>
    </message>
    <message>
        <source>%1: this machine has no network card with the address %2</source>
        <translation>%1: esta máquina não tem placa de rede com o endereço %2</translation>
    </message>
    <message>
        <source>%1: cannot send to %2: %3</source>
        <extracomment>%3 is the system&apos;s own words, such as &quot;Network is unreachable&quot;</extracomment>
        <translation>%1: não é possível enviar para %2: %3</translation>
    </message>
    <message>
        <source>%1 is no longer among the network outputs</source>
        <translation>%1 não está mais entre as saídas de rede</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a kind of network output Tavolin sends to</source>
        <translation>&lt;%1&gt; não é um tipo de saída de rede para a qual o Tavolin envia</translation>
    </message>
    <message>
        <source>%1; bells play on the default output until it can be sent to.</source>
        <extracomment>%1 says why the network output cannot be sent to, and begins with its name</extracomment>
        <translation>%1; os sinais tocam na saída padrão até ser possível enviar para ela.</translation>
    </message>
    <message>
        <source>No sound server: only the network outputs can play (%1)</source>
        <translation>Sem servidor de som: só as saídas de rede podem tocar (%1)</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nome do programa</translation>
    </message>
    <message>
        <source>Program Version</source>
        <translation>Versão do programa</translation>
    </message>
    <message>
        <source>© 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updated at run-time</source>
        <translation>Atualizado durante a execução</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>No bells</source>
        <translation>Sem sinais</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <translation>Horário %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Winter break</source>
        <translation>Férias de julho</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Toca</translation>
    </message>
    <message>
        <source>No bells (a day off)</source>
        <translation>Sem sinais (dia de folga)</translation>
    </message>
    <message>
        <source>The %1 timetable</source>
        <translation>O horário %1</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>A&amp;té</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>T&amp;oca</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>No &amp;bells today</source>
        <translation>&amp;Sem sinais hoje</translation>
    </message>
    <message>
        <source>&amp;Use timetable today...</source>
        <translation>&amp;Usar outro horário hoje...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Adds the all-day events of an iCalendar file (.ics) as days off</source>
        <translation>Adiciona os eventos de dia inteiro de um arquivo iCalendar (.ics) como dias de folga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Not understood: %1</source>
        <translation>Não reconhecido: %1</translation>
    </message>
    <message>
        <source>Kept in settings.xml as it is; its dates ring as if it were not there.</source>
        <translation>Mantido no settings.xml como está; nas datas dele, os sinais tocam como se ele não existisse.</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Já passou</translation>
    </message>
    <message>
        <source>Overlaps %1: on the dates they share, the entry that starts later rings.</source>
        <translation>Tem datas em comum com %1: nessas datas, vale o item que começa mais tarde.</translation>
    </message>
    <message>
        <source>Today is a day off already</source>
        <translation>Hoje já é dia de folga</translation>
    </message>
    <message>
        <source>Keeps every bell quiet today; delete the entry to undo it</source>
        <translation>Silencia todos os sinais hoje; para desfazer, exclua o item</translation>
    </message>
    <message>
        <source>Today is a day off</source>
        <translation>Hoje é dia de folga</translation>
    </message>
    <message>
        <source>Rings another timetable today; delete the entry to undo it</source>
        <translation>Toca outro horário hoje; para desfazer, exclua o item</translation>
    </message>
    <message>
        <source>Add to the Calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>Edit Calendar Entry</source>
        <translation>Editar item do calendário</translation>
    </message>
    <message>
        <source>the entry that is not understood</source>
        <translation>o item não reconhecido</translation>
    </message>
    <message>
        <source>the day off from %1</source>
        <translation>o dia de folga de %1</translation>
    </message>
    <message>
        <source>the day off &quot;%1&quot;</source>
        <translation>o dia de folga &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the %1 timetable from %2</source>
        <translation>o horário %1 de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, which rings the %2 timetable</source>
        <translation>&quot;%1&quot;, que toca o horário %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <source>Import days off from a calendar</source>
        <translation>Importar dias de folga de um calendário</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Arquivos iCalendar (*.ics);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cannot import %1: its repeating events take too long to follow. Nothing was added.</source>
        <translation>Não foi possível importar %1: os eventos recorrentes dele demoram demais para serem processados. Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>Não foi possível importar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) off</source>
        <translation>
            <numerusform>%n dia de folga</numerusform>
            <numerusform>%n dias de folga</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n entry/entries)</source>
        <extracomment>Follows the number of days off when they came in fewer calendar entries</extracomment>
        <translation>
            <numerusform> (%n item)</numerusform>
            <numerusform> (%n itens)</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1 from %2.</source>
        <extracomment>%1 is the number of days off, %2 the calendar file&apos;s name</extracomment>
        <translation>Arquivo %2 importado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list.</source>
        <extracomment>The number of calendar entries that were in the list before</extracomment>
        <translation>
            <numerusform>%n já estava na lista.</numerusform>
            <numerusform>%n já estavam na lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with a time of day skipped: only all-day events become days off.</source>
        <extracomment>The number of calendar entries with a time of day</extracomment>
        <translation>
            <numerusform>%n evento com hora marcada foi ignorado: só os eventos de dia inteiro viram dias de folga.</numerusform>
            <numerusform>%n eventos com hora marcada foram ignorados: só os eventos de dia inteiro viram dias de folga.</numerusform>
        </translation>
    </message>
    <message>
        <source>No bells today</source>
        <translation>Sem sinais hoje</translation>
    </message>
    <message>
        <source>Use Timetable Today</source>
        <translation>Usar outro horário hoje</translation>
    </message>
    <message>
        <source>Timetable</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>There is no timetable but Regular yet. Make one with Timetable &gt; New Timetable first.</source>
        <translation>Ainda não há nenhum horário além do Normal. Crie um antes em Horário &gt; Novo horário.</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoje</translation>
    </message>
    <message>
        <source>Which timetable rings today (%1) instead of the one it would?</source>
        <translation>Qual horário toca hoje (%1) no lugar do habitual?</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horário</translation>
    </message>
    <message>
        <source>This day off lasts %1 days, from %2 to %3: no bell rings on any of them. Is that right?</source>
        <extracomment>%1 is the number of days, %2 and %3 the first and the last</extracomment>
        <translation>Esta folga dura %1 dias, de %2 a %3: nenhum sinal toca em nenhum deles. Está correto?</translation>
    </message>
    <message>
        <source>These dates last %1 days, from %2 to %3: the %4 timetable rings on each of them. Is that right?</source>
        <translation>Estas datas duram %1 dias, de %2 a %3: o horário %4 toca em cada um deles. Está correto?</translation>
    </message>
</context>
<context>
    <name>TfmEventProperties</name>
    <message>
        <source>Event Properties</source>
        <translation>Propriedades do evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot play it: %1</source>
        <translation>Não foi possível tocar: %1</translation>
    </message>
    <message>
        <source>Plays on</source>
        <translation>Toca em</translation>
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
        <translation>Saída da agenda</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (não conectada)</translation>
    </message>
</context>
<context>
    <name>TfmHistory</name>
    <message>
        <source>Rang late</source>
        <translation>Tocou atrasado</translation>
    </message>
    <message>
        <source>Cut short</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Não tocou</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Tocou</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Bell history</source>
        <translation>Histórico de sinais</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>No bell has rung yet.</source>
        <translation>Nenhum sinal tocou ainda.</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>T&amp;imetable:</source>
        <translation>H&amp;orário:</translation>
    </message>
    <message>
        <source>No events yet. Choose Event &gt; New Event, or press Insert, to add the first one.
Events are added and edited while the schedule is paused.</source>
        <translation>Ainda não há eventos. Para adicionar o primeiro, escolha Evento &gt; Novo evento ou pressione Insert.
Os eventos são adicionados e editados com a agenda em pausa.</translation>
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
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Excluir evento</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Pause Schedule</source>
        <translation>Pausar agenda</translation>
    </message>
    <message>
        <source>Run Schedule</source>
        <translation>Ativar agenda</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Parar tudo</translation>
    </message>
    <message>
        <source>&amp;Calendar...</source>
        <translation>&amp;Calendário...</translation>
    </message>
    <message>
        <source>Days off, and dates that ring another timetable (Ctrl+D)</source>
        <translation>Dias de folga e datas que tocam outro horário (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;New Timetable...</source>
        <translation>&amp;Novo horário...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renomear...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Excluir...</translation>
    </message>
    <message>
        <source>&amp;Shift Times...</source>
        <translation>&amp;Deslocar horas...</translation>
    </message>
    <message>
        <source>&amp;Ring Now</source>
        <translation>&amp;Tocar agora</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Evento</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>A&amp;genda</translation>
    </message>
    <message>
        <source>&amp;Timetable</source>
        <translation>&amp;Horário</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Mais comandos</translation>
    </message>
    <message>
        <source>Try again, close without saving, or go back to Tavolin?</source>
        <translation>Tentar novamente, fechar sem salvar ou voltar ao Tavolin?</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close without saving? Changes since the last save will be lost.</source>
        <translation>Fechar sem salvar? As alterações ainda não salvas serão perdidas.</translation>
    </message>
    <message>
        <source>%1 (not used: %2)</source>
        <translation>%1 (não usado: %2)</translation>
    </message>
    <message>
        <source>%1 ( Paused )</source>
        <extracomment>The window&apos;s title while the schedule is paused; %1 is Tavolin</extracomment>
        <translation>%1 ( Em pausa )</translation>
    </message>
    <message>
        <source>Pause the schedule to edit events</source>
        <translation>Pause a agenda para editar os eventos</translation>
    </message>
    <message>
        <source>There is no event yet</source>
        <translation>Ainda não há nenhum evento</translation>
    </message>
    <message>
        <source>The schedule is paused</source>
        <translation>A agenda está em pausa</translation>
    </message>
    <message>
        <source>The schedule is running</source>
        <translation>A agenda está ativa</translation>
    </message>
    <message>
        <source>Add an event first</source>
        <translation>Adicione um evento primeiro</translation>
    </message>
    <message>
        <source>The Regular timetable is always there, under its own name</source>
        <translation>O horário Normal sempre existe e mantém o próprio nome</translation>
    </message>
    <message>
        <source>Nothing is playing</source>
        <translation>Nada está tocando</translation>
    </message>
    <message>
        <source>Paused: no bell rings until Run Schedule is pressed.</source>
        <translation>Em pausa: nenhum sinal toca até você clicar em Ativar agenda.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A failure in the tray: the event&apos;s name, then what became of its bell</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Last failure: %1</source>
        <translation>Última falha: %1</translation>
    </message>
    <message>
        <source>%1. No bell can be heard until sound is back.</source>
        <translation>%1. Nenhum sinal será ouvido até o som voltar.</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot; at %2?</source>
        <translation>Excluir o evento &quot;%1&quot; marcado para %2?</translation>
    </message>
    <message>
        <source>It has no events.</source>
        <translation>Ele não tem nenhum evento.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n event(s) go with it.</source>
        <translation>
            <numerusform>Com ele, será excluído %n evento.</numerusform>
            <numerusform>Com ele, serão excluídos %n eventos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the timetable &quot;%1&quot;? %2</source>
        <translation>Excluir o horário &quot;%1&quot;? %2</translation>
    </message>
    <message>
        <source>New Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Excluir</translation>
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
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Stop All</source>
        <comment>toolbar button: as short as the language allows</comment>
        <translation>Parar tudo</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default Properties (Used For New Events)</source>
        <translation>Propriedades padrão (usadas nos novos eventos)</translation>
    </message>
    <message>
        <source>Select which audio output to play the sounds events though</source>
        <translation>Escolha a saída de áudio em que os eventos tocam</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Saída de áudio</translation>
    </message>
    <message>
        <source>Audio &amp;Output</source>
        <translation>&amp;Saída de áudio</translation>
    </message>
    <message>
        <source>Minimise To Tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Start Minimised</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start Tavolin when I log in</source>
        <translation>Iniciar o Tavolin ao fazer login</translation>
    </message>
    <message>
        <source>Adds Tavolin to the programs your desktop starts at login; Start Minimised then decides whether its window shows</source>
        <translation>Adiciona o Tavolin aos programas que a área de trabalho abre no login; a opção Iniciar minimizado define se a janela dele aparece</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Network Outputs (IP Speakers)</source>
        <translation>Saídas de rede (alto-falantes IP)</translation>
    </message>
    <message>
        <source>Network outputs</source>
        <translation>Saídas de rede</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>Add a network output</source>
        <translation>Adicionar uma saída de rede</translation>
    </message>
    <message>
        <source>C&amp;hange…</source>
        <translation>Al&amp;terar…</translation>
    </message>
    <message>
        <source>Change the network output</source>
        <translation>Alterar a saída de rede</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove the network output</source>
        <translation>Remover a saída de rede</translation>
    </message>
    <message>
        <source>Send a &amp;test tone</source>
        <translation>Enviar um &amp;tom de teste</translation>
    </message>
    <message>
        <source>Send a test tone</source>
        <translation>Enviar um tom de teste</translation>
    </message>
    <message>
        <source>Plays a short tone on the chosen output now, to hear it and how late it comes</source>
        <translation>Toca agora um tom curto na saída escolhida, para ouvi-la e ver com quanto atraso chega</translation>
    </message>
    <message>
        <source>Test tone</source>
        <translation>Tom de teste</translation>
    </message>
    <message>
        <source>Why the network outputs cannot be taken</source>
        <translation>Por que as saídas de rede não podem ser aceitas</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas das configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Can be used</source>
        <translation>Pode ser usada</translation>
    </message>
    <message>
        <source>Cannot be used: %1</source>
        <translation>Não pode ser usada: %1</translation>
    </message>
    <message>
        <source>No test tone: %1</source>
        <translation>Sem tom de teste: %1</translation>
    </message>
    <message>
        <source>The test tone goes out once OK has saved this output.</source>
        <translation>O tom de teste sai assim que OK tiver salvo esta saída.</translation>
    </message>
    <message>
        <source>No test tone: &quot;%1&quot; is not among the outputs Tavolin plays on yet.</source>
        <translation>Sem tom de teste: &quot;%1&quot; ainda não está entre as saídas em que o Tavolin toca.</translation>
    </message>
    <message>
        <source>A test tone is playing on &quot;%1&quot;.</source>
        <translation>Um tom de teste está tocando em &quot;%1&quot;.</translation>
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
        <translation>Dia de prova</translation>
    </message>
    <message>
        <source>New Timetable</source>
        <translation>Novo horário</translation>
    </message>
    <message>
        <source>A &amp;copy of the events of &quot;%1&quot;</source>
        <translation>Uma &amp;cópia dos eventos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No &amp;events</source>
        <translation>Nenhum &amp;evento</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Começar com</translation>
    </message>
    <message>
        <source>Rename Timetable</source>
        <translation>Renomear horário</translation>
    </message>
    <message>
        <source>The dates that use it in the calendar follow it.</source>
        <translation>As datas do calendário que usam este horário passam a usar o novo nome.</translation>
    </message>
    <message>
        <source>Shift Times</source>
        <translation>Deslocar horas</translation>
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
        <translation>Desloca todos os eventos de &quot;%1&quot; neste número de minutos: para mais tarde se o número for positivo, para mais cedo se for negativo.</translation>
    </message>
    <message>
        <source>&amp;Move by</source>
        <translation>&amp;Deslocar em</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name the Regular timetable is shown by. Choose another one.</source>
        <translation>“%1” já é o nome do horário dos demais dias. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>Timetables</name>
    <message>
        <source>Regular</source>
        <extracomment>The name of the timetable every date rings unless the calendar gives it another</extracomment>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>WebAdmin</name>
    <message>
        <source>New password for the web page: </source>
        <translation>Nova senha da página web: </translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>A mesma senha de novo: </translation>
    </message>
    <message>
        <source>No password was given; nothing changed.</source>
        <translation>Nenhuma senha foi informada; nada mudou.</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing changed.</source>
        <translation>As duas senhas são diferentes; nada mudou.</translation>
    </message>
    <message>
        <source>The password needs at least 8 characters; nothing changed.</source>
        <translation>A senha precisa de pelo menos 8 caracteres; nada mudou.</translation>
    </message>
    <message>
        <source>The password is set (%1). The web page asks for it from now on; whoever logged in with the old one logs in again.</source>
        <translation>A senha está definida (%1). A página web pede por ela a partir de agora; quem entrou com a antiga entra de novo.</translation>
    </message>
    <message>
        <source>This is the token &quot;%1&quot;; it is shown only now. Send it as &quot;Authorization: Bearer &lt;token&gt;&quot;.</source>
        <translation>Este é o token “%1”; ele só é mostrado agora. Envie-o como &quot;Authorization: Bearer &lt;token&gt;&quot;.</translation>
    </message>
    <message>
        <source>The token &quot;%1&quot; is revoked.</source>
        <translation>O token “%1” foi revogado.</translation>
    </message>
    <message>
        <source>There are no API tokens.</source>
        <translation>Não há tokens da API.</translation>
    </message>
</context>
</TS>
