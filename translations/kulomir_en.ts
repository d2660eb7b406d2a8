<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>Kulomir</name>
    <message>
        <source>Kulomir 1D</source>
        <translation>Kulomir 1D</translation>
    </message>
    <message>
        <source>Menu główne</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pomiary</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Okno pomiarów: pęd, energia, zdarzenia, tempo i krok</source>
        <translation>Measurements window: momentum, energy, events, tempo and step</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Prędkości początkowe</source>
        <translation>Initial velocities</translation>
    </message>
    <message>
        <source>Nagłówek grupy prędkości początkowych obu kul</source>
        <translation>Heading of the initial velocities of both balls</translation>
    </message>
    <message>
        <source>Masy</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Nagłówek grupy mas obu kul</source>
        <translation>Heading of the masses of both balls</translation>
    </message>
    <message>
        <source>Współczynnik restytucji</source>
        <translation>Coefficient of restitution</translation>
    </message>
    <message>
        <source>Nagłówek wyboru współczynnika restytucji</source>
        <translation>Heading of the choice of the coefficient of restitution</translation>
    </message>
    <message>
        <source>v1  = </source>
        <translation>v1  = </translation>
    </message>
    <message>
        <source>Opis wartości prędkości początkowej kuli 1</source>
        <translation>Label of the initial velocity of ball 1</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 1 ustawiona suwakiem</source>
        <translation>Initial velocity of ball 1 set with the slider</translation>
    </message>
    <message>
        <source>v2 =</source>
        <translation>v2 =</translation>
    </message>
    <message>
        <source>Opis wartości prędkości początkowej kuli 2</source>
        <translation>Label of the initial velocity of ball 2</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 2 ustawiona suwakiem</source>
        <translation>Initial velocity of ball 2 set with the slider</translation>
    </message>
    <message>
        <source>m1 = </source>
        <translation>m1 = </translation>
    </message>
    <message>
        <source>Opis wartości masy kuli 1</source>
        <translation>Label of the mass of ball 1</translation>
    </message>
    <message>
        <source>Masa kuli 1 ustawiona suwakiem</source>
        <translation>Mass of ball 1 set with the slider</translation>
    </message>
    <message>
        <source>m2 =</source>
        <translation>m2 =</translation>
    </message>
    <message>
        <source>Opis wartości masy kuli 2</source>
        <translation>Label of the mass of ball 2</translation>
    </message>
    <message>
        <source>Masa kuli 2 ustawiona suwakiem</source>
        <translation>Mass of ball 2 set with the slider</translation>
    </message>
    <message>
        <source>Kula 1</source>
        <translation>Ball 1</translation>
    </message>
    <message>
        <source>Czerwony znak kuli 1</source>
        <translation>Red mark of ball 1</translation>
    </message>
    <message>
        <source>Kula 2</source>
        <translation>Ball 2</translation>
    </message>
    <message>
        <source>Niebieski znak kuli 2</source>
        <translation>Blue mark of ball 2</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 1</source>
        <translation>Initial velocity of ball 1</translation>
    </message>
    <message>
        <source>Prędkość czerwonej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo</source>
        <translation>Velocity of the red ball before the collision, from -6 to 6; positive to the right</translation>
    </message>
    <message>
        <source>Prędkość początkowa kuli 2</source>
        <translation>Initial velocity of ball 2</translation>
    </message>
    <message>
        <source>Prędkość niebieskiej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo</source>
        <translation>Velocity of the blue ball before the collision, from -6 to 6; positive to the right</translation>
    </message>
    <message>
        <source>Masa kuli 1</source>
        <translation>Mass of ball 1</translation>
    </message>
    <message>
        <source>Masa czerwonej kuli, od 1 do 5; większa masa to większa kula</source>
        <translation>Mass of the red ball, from 1 to 5; a larger mass is a larger ball</translation>
    </message>
    <message>
        <source>Masa kuli 2</source>
        <translation>Mass of ball 2</translation>
    </message>
    <message>
        <source>Masa niebieskiej kuli, od 1 do 5; większa masa to większa kula</source>
        <translation>Mass of the blue ball, from 1 to 5; a larger mass is a larger ball</translation>
    </message>
    <message>
        <source>Współczynnik restytucji zderzenia kul: 0, 0.25, 0.5, 0.75 lub 1</source>
        <translation>Coefficient of restitution of the collision: 0, 0.25, 0.5, 0.75 or 1</translation>
    </message>
    <message>
        <source>Animacja zderzenia</source>
        <translation>Animation of the collision</translation>
    </message>
    <message>
        <source>Stan programu</source>
        <translation>Program status</translation>
    </message>
    <message>
        <source>Ustaw parametry i nasiśnij Start</source>
        <translation>Set the parameters and press Start</translation>
    </message>
    <message>
        <source>Aby zmienić parametry najpierw &quot;Wyczyść&quot; wykres</source>
        <translation>To change the parameters, press &quot;Clear&quot; first</translation>
    </message>
    <message>
        <source>Ustaw parametry i nasiśnij &quot;Start&quot;</source>
        <translation>Set the parameters and press &quot;Start&quot;</translation>
    </message>
    <message>
        <source>Kula 1: v = %1; kula 2: v = %2</source>
        <translation>Ball 1: v = %1; ball 2: v = %2</translation>
    </message>
    <message>
        <source>Program Kulomir 1D został zakończony.</source>
        <translation>The Kulomir 1D program has ended.</translation>
    </message>
    <message>
        <source>Uruchom ponownie</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pęd</source>
        <translation>Momentum</translation>
    </message>
    <message>
        <source>Pęd kuli 1</source>
        <translation>Momentum of ball 1</translation>
    </message>
    <message>
        <source>Pęd kuli 2</source>
        <translation>Momentum of ball 2</translation>
    </message>
    <message>
        <source>Pęd układu</source>
        <translation>Momentum of the system</translation>
    </message>
    <message>
        <source>Energia kinetyczna</source>
        <translation>Kinetic energy</translation>
    </message>
    <message>
        <source>Energia kinetyczna kuli 1</source>
        <translation>Kinetic energy of ball 1</translation>
    </message>
    <message>
        <source>Energia kinetyczna kuli 2</source>
        <translation>Kinetic energy of ball 2</translation>
    </message>
    <message>
        <source>Energia kinetyczna układu</source>
        <translation>Kinetic energy of the system</translation>
    </message>
    <message>
        <source>kula 1</source>
        <translation>ball 1</translation>
    </message>
    <message>
        <source>kula 2</source>
        <translation>ball 2</translation>
    </message>
    <message>
        <source>układ</source>
        <translation>system</translation>
    </message>
    <message>
        <source>Jednostki</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>Tem&amp;po:</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Krok</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Jeden takt animacji</source>
        <translation>One tick of the animation</translation>
    </message>
    <message>
        <source>&amp;Zatrzymaj przy zderzeniu</source>
        <translation>Stop at &amp;collision</translation>
    </message>
    <message>
        <source>Zatrzymaj przy zderzeniu</source>
        <translation>Stop at collision</translation>
    </message>
    <message>
        <source>Animacja staje w chwili zderzenia kul</source>
        <translation>The animation stops when the balls collide</translation>
    </message>
    <message>
        <source>Środek &amp;masy</source>
        <translation>Centre of &amp;mass</translation>
    </message>
    <message>
        <source>Środek masy</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <source>Znacznik środka masy kul na rysunku</source>
        <translation>Mark of the balls&apos; centre of mass in the picture</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>K&amp;opiuj</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuje tabelę zdarzeń do schowka</source>
        <translation>Copies the events table to the clipboard</translation>
    </message>
    <message>
        <source>Zapi&amp;sz CSV...</source>
        <translation>Sa&amp;ve CSV...</translation>
    </message>
    <message>
        <source>Zapisz CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>e zmierzone</source>
        <translation>e measured</translation>
    </message>
    <message>
        <source>zderzenie</source>
        <translation>collision</translation>
    </message>
    <message>
        <source>Tabela zdarzeń jest w schowku.</source>
        <translation>The events table is on the clipboard.</translation>
    </message>
    <message>
        <source>Nie udało się skopiować tabeli do schowka.</source>
        <translation>Could not copy the table to the clipboard.</translation>
    </message>
    <message>
        <source>zdarzenia.csv</source>
        <translation>events.csv</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1: %2</source>
        <translation>Could not save the file %1: %2</translation>
    </message>
    <message>
        <source>Błąd programu: %1</source>
        <translation>Program error: %1</translation>
    </message>
    <message>
        <source>Tabela jest pełna (%1 zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.</source>
        <translation>The table is full (%1 events): further events are not recorded, the animation goes on.</translation>
    </message>
    <message>
        <source>FIZYKA</source>
        <translation>PHYSICS</translation>
    </message>
    <message>
        <source>Kulomir 1</source>
        <translation>Kulomir 1</translation>
    </message>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>© Autor programu</source>
        <translation>© The author</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Połącz się ze stroną internetową</source>
        <translation>Visit the web page</translation>
    </message>
    <message>
        <source>Warunki korzystania</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Warunki korzystania: </source>
        <translation>Terms of use: </translation>
    </message>
    <message>
        <source>Kulomir 1 (dalej program) należy do Autora programu. </source>
        <translation>Kulomir 1 (the program) is the property of its Author. </translation>
    </message>
    <message>
        <source>Program jest darmowy (freeware). </source>
        <translation>The program is free of charge (freeware). </translation>
    </message>
    <message>
        <source>Wolno go używać i kopiować w celach dydaktycznych. </source>
        <translation>It may be used and copied for teaching. </translation>
    </message>
    <message>
        <source>Program jest udostępniany bez żadnej gwarancji. </source>
        <translation>The program comes with no warranty. </translation>
    </message>
    <message>
        <source>Autor nie odpowiada za skutki używania programu. </source>
        <translation>The author is not liable for the effects of its use. </translation>
    </message>
    <message>
        <source>Sprzedaż programu jest zabroniona. </source>
        <translation>Selling the program is forbidden. </translation>
    </message>
    <message>
        <source>Program wolno rozpowszechniać tylko bez zmian. </source>
        <translation>The program may be distributed only unchanged. </translation>
    </message>
    <message>
        <source>Nie wolno usuwać z programu nazwiska autora. </source>
        <translation>The author&apos;s name must not be removed from it. </translation>
    </message>
    <message>
        <source>Używanie programu oznacza zgodę na te warunki.</source>
        <translation>Using the program means accepting these terms.</translation>
    </message>
    <message>
        <source>Termin </source>
        <translation>The term </translation>
    </message>
    <message>
        <source>zderzenia </source>
        <translation>collision </translation>
    </message>
    <message>
        <source>obejmuje w fizyce szeroką klasę zjawisk. </source>
        <translation>covers a wide class of phenomena in physics. </translation>
    </message>
    <message>
        <source>Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych </source>
        <translation>This category includes, for example, collisions of billiard balls </translation>
    </message>
    <message>
        <source>czy uderzenia piłki o ścianę. </source>
        <translation>or a ball striking a wall. </translation>
    </message>
    <message>
        <source>Cechą charakterystyczną tych wszystkich zjawisk jest występowanie </source>
        <translation>What all these phenomena have in common is the action of </translation>
    </message>
    <message>
        <source>sił impulsowych, to jest sił działających przez bardzo krótki czas. </source>
        <translation>impulsive forces, that is, forces acting for a very short time. </translation>
    </message>
    <message>
        <source>Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć </source>
        <translation>Precisely because they act so briefly, we generally cannot measure </translation>
    </message>
    <message>
        <source>sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona </source>
        <translation>the forces acting during a collision. We do know, however, that </translation>
    </message>
    <message>
        <source>zasada zachowania pędu oraz zasada zachowania energii całkowitej. </source>
        <translation>the law of conservation of momentum and the law of conservation of total energy must hold. </translation>
    </message>
    <message>
        <source>Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te </source>
        <translation>So even without knowing the details of the interaction, we can use these </translation>
    </message>
    <message>
        <source>zasady, przewidzieć wynik zderzenia.</source>
        <translation>laws to predict the outcome of a collision.</translation>
    </message>
    <message>
        <source>Program pozwala prześledzić wynik zderzenia dwu kul </source>
        <translation>The program lets you follow the outcome of a collision of two balls </translation>
    </message>
    <message>
        <source>poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne </source>
        <translation>moving along the line joining their centres (central, </translation>
    </message>
    <message>
        <source>- jednowymiarowe.) W programie, za pomocą odpowiednich </source>
        <translation>that is, one-dimensional collisions). With the corresponding </translation>
    </message>
    <message>
        <source>suwaków </source>
        <translation>sliders </translation>
    </message>
    <message>
        <source>można zmieniać </source>
        <translation>you can change </translation>
    </message>
    <message>
        <source>zarówno </source>
        <translation>both </translation>
    </message>
    <message>
        <source>prędkości początkowe obu kul jak i ich masy.</source>
        <translation>the initial velocities of the two balls and their masses.</translation>
    </message>
    <message>
        <source>Można też zmieniać </source>
        <translation>You can also change </translation>
    </message>
    <message>
        <source> współczynnik restytucji. </source>
        <translation>the coefficient of restitution. </translation>
    </message>
    <message>
        <source>Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał </source>
        <translation>It is an empirical parameter: the ratio of the bodies&apos; speed of separation </translation>
    </message>
    <message>
        <source> po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten </source>
        <translation>after the collision to their speed of approach before it. For elastic collisions this parameter </translation>
    </message>
    <message>
        <source>przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. </source>
        <translation>equals 1, and for perfectly inelastic collisions it equals 0. </translation>
    </message>
    <message>
        <source>Polecenie </source>
        <translation>Choose </translation>
    </message>
    <message>
        <source>Start, </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>uruchamia program, a polecenie </source>
        <translation>to run the program, and </translation>
    </message>
    <message>
        <source>Stop </source>
        <translation>Stop </translation>
    </message>
    <message>
        <source>pozwala zatrzymać program w dowolnej chwili. </source>
        <translation>to stop it at any moment. </translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>ponownie uruchamia animację. </source>
        <translation>again to resume the animation. </translation>
    </message>
    <message>
        <source>Wyczyść </source>
        <translation>Clear </translation>
    </message>
    <message>
        <source>resetuje program do sytuacji początkowej. </source>
        <translation>to return the program to its initial state. </translation>
    </message>
    <message>
        <source>Więcej na temat zderzen możesz dowiedzieć się </source>
        <translation>You can learn more about collisions </translation>
    </message>
    <message>
        <source>z wykładu 10 w notatkach autora do wykładów z fizyki, dostępnych na stronie internetowej </source>
        <translation>from lecture 10 of the author&apos;s physics lecture notes, available on the web page </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Bez ścian</source>
        <translation>&amp;No walls</translation>
    </message>
    <message>
        <source>Bez ścian</source>
        <translation>No walls</translation>
    </message>
    <message>
        <source>Kule mijają miejsca ścian i opuszczają rysunek, a pęd układu się nie zmienia; wybór przed startem</source>
        <translation>The balls pass where the walls were and leave the picture, and the system&apos;s momentum does not change; chosen before the start</translation>
    </message>
    <message>
        <source>ściana: Δp = %1</source>
        <translation>wall: Δp = %1</translation>
    </message>
    <message>
        <source>Zapisuje tabelę zdarzeń do pliku CSV, który otworzy arkusz kalkulacyjny</source>
        <translation>Saves the events table as a CSV file that a spreadsheet opens</translation>
    </message>
    <message>
        <source>v1 przed [j.v.]</source>
        <translation>v1 before [v.u.]</translation>
    </message>
    <message>
        <source>v2 przed [j.v.]</source>
        <translation>v2 before [v.u.]</translation>
    </message>
    <message>
        <source>v1 po [j.v.]</source>
        <translation>v1 after [v.u.]</translation>
    </message>
    <message>
        <source>v2 po [j.v.]</source>
        <translation>v2 after [v.u.]</translation>
    </message>
    <message>
        <source>p przed [j.p.]</source>
        <translation>p before [mv.u.]</translation>
    </message>
    <message>
        <source>p po [j.p.]</source>
        <translation>p after [mv.u.]</translation>
    </message>
    <message>
        <source>E przed [j.E.]</source>
        <translation>E before [E.u.]</translation>
    </message>
    <message>
        <source>E po [j.E.]</source>
        <translation>E after [E.u.]</translation>
    </message>
    <message>
        <source>Δp od ściany [j.p.]</source>
        <translation>Δp from wall [mv.u.]</translation>
    </message>
    <message>
        <source>Kulomir 1D: zderzenie centralne dwóch kul</source>
        <translation>Kulomir 1D: central collision of two balls</translation>
    </message>
    <message>
        <source>v1 = %1, v2 = %2 [j.v.];  m1 = %3, m2 = %4 [j.m.];  e = %5%6</source>
        <translation>v1 = %1, v2 = %2 [v.u.];  m1 = %3, m2 = %4 [m.u.];  e = %5%6</translation>
    </message>
    <message>
        <source>;  bez ścian</source>
        <translation>;  no walls</translation>
    </message>
    <message>
        <source>kula 1 (x1)</source>
        <translation>ball 1 (x1)</translation>
    </message>
    <message>
        <source>kula 2 (x2)</source>
        <translation>ball 2 (x2)</translation>
    </message>
    <message>
        <source>ściany</source>
        <translation>walls</translation>
    </message>
    <message>
        <source>brzegi rysunku</source>
        <translation>edges of the picture</translation>
    </message>
    <message>
        <source>kula 1 (v1)</source>
        <translation>ball 1 (v1)</translation>
    </message>
    <message>
        <source>kula 2 (v2)</source>
        <translation>ball 2 (v2)</translation>
    </message>
    <message>
        <source>odbicie od ściany</source>
        <translation>wall bounce</translation>
    </message>
    <message>
        <source>Pełny ekran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Kopiowanie tabeli do schowka: %1%</source>
        <translation>Copying the table to the clipboard: %1%</translation>
    </message>
    <message>
        <source>Przygotowanie pliku CSV: %1%</source>
        <translation>Preparing the CSV file: %1%</translation>
    </message>
    <message>
        <source>Pęd p&#xa0;=&#xa0;m·v</source>
        <translation>Momentum p&#xa0;=&#xa0;m·v</translation>
    </message>
    <message>
        <source>Energia kinetyczna E&#xa0;=&#xa0;m·v²/2</source>
        <translation>Kinetic energy E&#xa0;=&#xa0;m·v²/2</translation>
    </message>
    <message>
        <source>Jednostki (j.) jak na rysunku: prędkości j.v. (działka suwaka, 1&#xa0;j.v.&#xa0;=&#xa0;10&#xa0;px/j.t.), masy j.m. (od&#xa0;1 do&#xa0;5), pędu j.p.&#xa0;=&#xa0;j.m.·j.v., energii j.E.&#xa0;=&#xa0;j.m.·j.v.², czasu j.t. (takt to 0,033334&#xa0;j.t.), położenie w&#xa0;px.</source>
        <translation>Units (u.) as in the picture: velocity v.u. (a slider division, 1&#xa0;v.u.&#xa0;=&#xa0;10&#xa0;px/t.u.), mass m.u. (1&#xa0;to&#xa0;5), momentum mv.u.&#xa0;=&#xa0;m.u.·v.u., energy E.u.&#xa0;=&#xa0;m.u.·v.u.², time t.u. (a tick is 0.033334&#xa0;t.u.), position in px.</translation>
    </message>
    <message>
        <source>Czas [j.t.]</source>
        <translation>Time [t.u.]</translation>
    </message>
    <message>
        <source>Tempo animacji: 1×, ½× lub ¼×</source>
        <translation>Animation tempo: 1×, ½× or ¼×</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>½×</source>
        <translation>½×</translation>
    </message>
    <message>
        <source>¼×</source>
        <translation>¼×</translation>
    </message>
    <message>
        <source>Popchnięcie przez ścianę przy ostatnim odbiciu</source>
        <translation>Push from the wall at the last bounce</translation>
    </message>
    <message>
        <source>Zderzenia i odbicia od ścian po ostatnim starcie</source>
        <translation>Collisions and wall bounces since the last start</translation>
    </message>
    <message>
        <source>Prędkości kul</source>
        <translation>Velocities of the balls</translation>
    </message>
    <message>
        <source>Wyłącz pełny ekran</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>program potrzebuje pulpitu graficznego, a nie można otworzyć okna na żadnym ekranie.</source>
        <translation>the program needs a graphical desktop, and no window can be opened on any screen.</translation>
    </message>
    <message>
        <source>brak uprawnień do zapisu w tym miejscu</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>nie ma takiego folderu</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>pod tą nazwą jest folder</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>nazwa pliku jest za długa</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>Chwila z&#xa0;przeszłości: t&#xa0;=&#xa0;%1&#xa0;j.t., takt&#xa0;%2 z&#xa0;%3</source>
        <translation>A moment in the past: t&#xa0;=&#xa0;%1&#xa0;t.u., tick&#xa0;%2 of&#xa0;%3</translation>
    </message>
    <message>
        <source>Położenie kul i&#xa0;środka masy</source>
        <translation>Positions of the balls and the centre of mass</translation>
    </message>
    <message>
        <source>Pęd kul i&#xa0;układu</source>
        <translation>Momentum of the balls and the system</translation>
    </message>
    <message>
        <source>Energia kinetyczna kul i&#xa0;układu</source>
        <translation>Kinetic energy of the balls and the system</translation>
    </message>
    <message>
        <source>[j.t.]</source>
        <translation>[t.u.]</translation>
    </message>
    <message>
        <source>[px]</source>
        <translation>[px]</translation>
    </message>
    <message>
        <source>[j.v.]</source>
        <translation>[v.u.]</translation>
    </message>
    <message>
        <source>[j.p.]</source>
        <translation>[mv.u.]</translation>
    </message>
    <message>
        <source>[j.E.]</source>
        <translation>[E.u.]</translation>
    </message>
    <message>
        <source>środek masy (xśm)</source>
        <translation>centre of mass (xcm)</translation>
    </message>
    <message>
        <source>xśm</source>
        <translation>xcm</translation>
    </message>
    <message>
        <source>kula 1 (p1)</source>
        <translation>ball 1 (p1)</translation>
    </message>
    <message>
        <source>kula 2 (p2)</source>
        <translation>ball 2 (p2)</translation>
    </message>
    <message>
        <source>układ (p)</source>
        <translation>system (p)</translation>
    </message>
    <message>
        <source>kula 1 (E1)</source>
        <translation>ball 1 (E1)</translation>
    </message>
    <message>
        <source>kula 2 (E2)</source>
        <translation>ball 2 (E2)</translation>
    </message>
    <message>
        <source>układ (E)</source>
        <translation>system (E)</translation>
    </message>
    <message>
        <source>Chwila przebiegu</source>
        <translation>Moment of the run</translation>
    </message>
    <message>
        <source>&amp;Wykres:</source>
        <translation>&amp;Graph:</translation>
    </message>
    <message>
        <source>Wielkość na wykresie</source>
        <translation>Quantity on the graph</translation>
    </message>
    <message>
        <source>położenie x</source>
        <translation>position x</translation>
    </message>
    <message>
        <source>prędkość v</source>
        <translation>velocity v</translation>
    </message>
    <message>
        <source>pęd p</source>
        <translation>momentum p</translation>
    </message>
    <message>
        <source>energia E</source>
        <translation>energy E</translation>
    </message>
    <message>
        <source>Kliknięcie na wykresie przenosi do tej chwili przebiegu</source>
        <translation>A click on the graph goes to that moment of the run</translation>
    </message>
    <message>
        <source>Zapisz w&amp;ykres...</source>
        <translation>Save gr&amp;aph...</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Save graph</translation>
    </message>
    <message>
        <source>Zapisuje wykres jako obraz PNG i&#xa0;jego dane jako plik CSV</source>
        <translation>Saves the graph as a PNG picture and its data as a CSV file</translation>
    </message>
    <message>
        <source>wykres.png</source>
        <translation>graph.png</translation>
    </message>
    <message>
        <source>wykres.csv</source>
        <translation>graph.csv</translation>
    </message>
    <message>
        <source>Po zatrzymaniu: strzałki o&#xa0;takt, PageUp i&#xa0;PageDown do zdarzeń, Home i&#xa0;End na początek i&#xa0;koniec</source>
        <translation>When stopped: the arrow keys move by one tick, PageUp and PageDown to the events, Home and End to the start and the end</translation>
    </message>
    <message>
        <source>Wykres w&#xa0;czasie</source>
        <translation>Graph over time</translation>
    </message>
    <message>
        <source>Wykres położeń, prędkości, pędów lub energii kul</source>
        <translation>Graph of the balls&apos; positions, velocities, momenta or energies</translation>
    </message>
    <message>
        <source>kula 1 o lewą ścianę</source>
        <translation>ball 1 hits left wall</translation>
    </message>
    <message>
        <source>kula 1 o prawą ścianę</source>
        <translation>ball 1 hits right wall</translation>
    </message>
    <message>
        <source>kula 2 o lewą ścianę</source>
        <translation>ball 2 hits left wall</translation>
    </message>
    <message>
        <source>kula 2 o prawą ścianę</source>
        <translation>ball 2 hits right wall</translation>
    </message>
    <message>
        <source>Powiększenie okien</source>
        <translation>Window scale</translation>
    </message>
    <message>
        <source>Zderzenie: kula 1 %1; kula 2 %2; pęd układu %3</source>
        <translation>Collision: ball 1 %1; ball 2 %2; total momentum %3</translation>
    </message>
    <message>
        <source>w lewo, %1</source>
        <translation>moves left at %1</translation>
    </message>
    <message>
        <source>w prawo, %1</source>
        <translation>moves right at %1</translation>
    </message>
    <message>
        <source>stoi</source>
        <translation>stops</translation>
    </message>
    <message>
        <source>bez zmian, %1</source>
        <translation>unchanged at %1</translation>
    </message>
    <message>
        <source>z %1 na %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Odbicie kuli 1 od lewej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Ball 1 bounces off the left wall: the wall changes the total momentum by %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 1 od prawej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Ball 1 bounces off the right wall: the wall changes the total momentum by %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 2 od lewej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Ball 2 bounces off the left wall: the wall changes the total momentum by %1</translation>
    </message>
    <message>
        <source>Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o %1</source>
        <translation>Ball 2 bounces off the right wall: the wall changes the total momentum by %1</translation>
    </message>
    <message>
        <source>Liczba zdarzeń: %1 (zderzenia: %2, odbicia od ścian: %3). Ostatnie: %4</source>
        <translation>%1 events (collisions: %2, wall bounces: %3). The last: %4</translation>
    </message>
    <message>
        <source>Czas t = %1 j.t., takt %2.</source>
        <translation>Time t = %1 t.u., tick %2.</translation>
    </message>
    <message>
        <source>Kula 1: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.</source>
        <translation>Ball 1: x = %1 px, v = %2 v.u., p = %3 mv.u., E = %4 E.u.</translation>
    </message>
    <message>
        <source>Kula 2: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.</source>
        <translation>Ball 2: x = %1 px, v = %2 v.u., p = %3 mv.u., E = %4 E.u.</translation>
    </message>
    <message>
        <source>Układ: p = %1 j.p., E = %2 j.E.</source>
        <translation>System: p = %1 mv.u., E = %2 E.u.</translation>
    </message>
    <message>
        <source>Ostatnie zdarzenie, t = %1 j.t.: %2</source>
        <translation>The last event, t = %1 t.u.: %2</translation>
    </message>
    <message>
        <source>Nie było jeszcze zdarzeń.</source>
        <translation>No event yet.</translation>
    </message>
    <message>
        <source>Zdarzenia słowam&amp;i</source>
        <translation>Events in &amp;words</translation>
    </message>
    <message>
        <source>Zdarzenia słowami</source>
        <translation>Events in words</translation>
    </message>
    <message>
        <source>Czytnik ekranu mówi o każdym zderzeniu i odbiciu od ściany, najwyżej jedno zdanie na sekundę</source>
        <translation>The screen reader tells each collision and wall bounce, at most one sentence a second</translation>
    </message>
    <message>
        <source>O&amp;pisz</source>
        <translation>&amp;Describe</translation>
    </message>
    <message>
        <source>Opisz</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>Czytnik ekranu mówi cały stan: położenia, prędkości, pędy, energie, ostatnie zdarzenie i czas (klawisz D)</source>
        <translation>The screen reader tells the whole state: positions, velocities, momenta, energies, the last event and the time (key D)</translation>
    </message>
    <message>
        <source>&amp;Dźwięk</source>
        <translation>So&amp;und</translation>
    </message>
    <message>
        <source>Dźwięk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Stuknięcie przy każdym zderzeniu i odbiciu od ściany: głośniejsze przy większej zmianie pędu, głuchsze przy mniejszym e</source>
        <translation>A knock at each collision and wall bounce: louder with a larger change of momentum, duller with a smaller e</translation>
    </message>
    <message>
        <source>Zapisz obr&amp;az...</source>
        <translation>Save pict&amp;ure...</translation>
    </message>
    <message>
        <source>Zapisz obraz</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Zapisuje obraz kul z&#xa0;pokazanej chwili jako plik PNG</source>
        <translation>Saves the picture of the balls at the moment shown as a PNG file</translation>
    </message>
    <message>
        <source>2× do &amp;druku</source>
        <translation>2× for prin&amp;t</translation>
    </message>
    <message>
        <source>Obraz dwa razy większy, do druku</source>
        <translation>Picture twice as large, for print</translation>
    </message>
    <message>
        <source>Zapisany obraz ma dwa razy więcej pikseli w&#xa0;każdą stronę niż rysunek</source>
        <translation>The saved picture has twice as many pixels each way as the drawing</translation>
    </message>
    <message>
        <source>obraz.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>Zapisz animację &amp;GIF...</source>
        <translation>Save GI&amp;F animation...</translation>
    </message>
    <message>
        <source>Zapisz animację GIF</source>
        <translation>Save GIF animation</translation>
    </message>
    <message>
        <source>Zapisuje przebieg od startu do pokazanej chwili jako animację GIF, w&#xa0;wybranym tempie</source>
        <translation>Saves the run from Start to the moment shown as a GIF animation, at the chosen tempo</translation>
    </message>
    <message>
        <source>animacja.gif</source>
        <translation>animation.gif</translation>
    </message>
    <message>
        <source>Animacja GIF: klatka %1 z&#xa0;%2</source>
        <translation>GIF animation: frame %1 of&#xa0;%2</translation>
    </message>
    <message>
        <source>Postęp zapisu animacji</source>
        <translation>Progress of the animation being saved</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Karta &amp;pracy...</source>
        <translation>&amp;Worksheet...</translation>
    </message>
    <message>
        <source>Karta pracy</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Karta pracy z&#xa0;tego przebiegu do druku: ustawienia, obrazy przed i&#xa0;po zderzeniu, tabela, wykres i&#xa0;miejsce na obliczenia</source>
        <translation>A worksheet of this run to print: settings, pictures before and after the collision, the table, the graph and room for calculations</translation>
    </message>
    <message>
        <source>Karta pracy: zderzenie centralne dwóch kul</source>
        <translation>Worksheet: a head-on collision of two balls</translation>
    </message>
    <message>
        <source>Imię i&#xa0;nazwisko: ______________________   Klasa: ________   Data: ____________</source>
        <translation>Name: ______________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tuż przed pierwszym zderzeniem (takt&#xa0;%1)</source>
        <translation>Just before the first collision (tick&#xa0;%1)</translation>
    </message>
    <message>
        <source>Tuż po pierwszym zderzeniu (takt&#xa0;%1)</source>
        <translation>Just after the first collision (tick&#xa0;%1)</translation>
    </message>
    <message>
        <source>Pierwsze %1 z&#xa0;%2 zdarzeń; wszystkie są w&#xa0;oknie „Pomiary”.</source>
        <translation>The first %1 of&#xa0;%2 events; all of them are in the &quot;Measurements&quot; window.</translation>
    </message>
    <message>
        <source>Wykres: %1</source>
        <translation>Graph: %1</translation>
    </message>
    <message>
        <source>Oblicz z&#xa0;prędkości w&#xa0;tabeli i&#xa0;porównaj z&#xa0;programem</source>
        <translation>Work these out from the velocities in the table and compare with the program</translation>
    </message>
    <message>
        <source>Pęd układu przed zderzeniem: p = m1·v1 + m2·v2 =</source>
        <translation>Momentum of the system before the collision: p = m1·v1 + m2·v2 =</translation>
    </message>
    <message>
        <source>Pęd układu po zderzeniu: p′ = m1·v1′ + m2·v2′ =</source>
        <translation>Momentum of the system after the collision: p′ = m1·v1′ + m2·v2′ =</translation>
    </message>
    <message>
        <source>Energia kinetyczna przed zderzeniem: E = m1·v1²/2 + m2·v2²/2 =</source>
        <translation>Kinetic energy before the collision: E = m1·v1²/2 + m2·v2²/2 =</translation>
    </message>
    <message>
        <source>Energia kinetyczna po zderzeniu: E′ = m1·v1′²/2 + m2·v2′²/2 =</source>
        <translation>Kinetic energy after the collision: E′ = m1·v1′²/2 + m2·v2′²/2 =</translation>
    </message>
    <message>
        <source>Współczynnik restytucji: e = (v2′ − v1′) / (v1 − v2) =</source>
        <translation>Coefficient of restitution: e = (v2′ − v1′) / (v1 − v2) =</translation>
    </message>
    <message>
        <source>karta-pracy.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>Nowe powiększenie od następnego uruchomienia</source>
        <translation>The new scale applies from the next start</translation>
    </message>
    <message>
        <source>Energia kinetyczna ruchu środka masy</source>
        <translation>Kinetic energy of the centre of mass&apos;s motion</translation>
    </message>
    <message>
        <source>Energia kinetyczna ruchu względem środka masy</source>
        <translation>Kinetic energy of the motion relative to the centre of mass</translation>
    </message>
    <message>
        <source>Eśm&#xa0;=&#xa0;(m1&#xa0;+&#xa0;m2)·vśm²/2: zderzenie jej nie zmienia</source>
        <translation>Ecm&#xa0;=&#xa0;(m1&#xa0;+&#xa0;m2)·vcm²/2: a collision does not change it</translation>
    </message>
    <message>
        <source>Ewewn&#xa0;=&#xa0;E&#xa0;−&#xa0;Eśm: zderzenie mnoży ją przez&#xa0;e²</source>
        <translation>Eint&#xa0;=&#xa0;E&#xa0;−&#xa0;Ecm: a collision multiplies it by&#xa0;e²</translation>
    </message>
    <message>
        <source>Eśm</source>
        <translation>Ecm</translation>
    </message>
    <message>
        <source>Ewewn</source>
        <translation>Eint</translation>
    </message>
    <message>
        <source>St&amp;rzałki:</source>
        <translation>A&amp;rrows:</translation>
    </message>
    <message>
        <source>Strzałki na rysunku</source>
        <translation>Arrows in the picture</translation>
    </message>
    <message>
        <source>Strzałki kul pokazują prędkość v, pęd p albo zmianę pędu Δp w ostatnim zdarzeniu</source>
        <translation>The balls&apos; arrows show the velocity v, the momentum p or the change of momentum Δp at the last event</translation>
    </message>
    <message>
        <source>zmiana pędu Δp</source>
        <translation>change of momentum Δp</translation>
    </message>
    <message>
        <source>&amp;Układ środka masy</source>
        <translation>Centre-of-mass &amp;frame</translation>
    </message>
    <message>
        <source>Układ środka masy</source>
        <translation>Centre-of-mass frame</translation>
    </message>
    <message>
        <source>Rysunek widziany z układu środka masy, który porusza się z prędkością vśm</source>
        <translation>The picture as seen from the centre-of-mass frame, which moves at the velocity vcm</translation>
    </message>
    <message>
        <source>p%1 = %2 j.p.</source>
        <translation>p%1 = %2 mv.u.</translation>
    </message>
    <message>
        <source>Δp%1 = %2 j.p.</source>
        <translation>Δp%1 = %2 mv.u.</translation>
    </message>
    <message>
        <source> Układ środka masy: vśm = %1 j.v., prędkości u = v − vśm </source>
        <translation> Centre-of-mass frame: vcm = %1 v.u., velocities u = v − vcm </translation>
    </message>
    <message>
        <source>Pędy: kula 1 p = %1 j.p.; kula 2 p = %2 j.p.</source>
        <translation>Momenta: ball 1 p = %1 mv.u.; ball 2 p = %2 mv.u.</translation>
    </message>
    <message>
        <source>Zmiany pędu w ostatnim zderzeniu: kula 1 Δp = %1 j.p.; kula 2 Δp = %2 j.p.</source>
        <translation>Changes of momentum in the last collision: ball 1 Δp = %1 mv.u.; ball 2 Δp = %2 mv.u.</translation>
    </message>
    <message>
        <source>Ostatnio ściana odbiła kulę %1: Δp = %2 j.p.</source>
        <translation>Last, a wall turned ball %1 back: Δp = %2 mv.u.</translation>
    </message>
    <message>
        <source>Nie było jeszcze zderzenia ani odbicia.</source>
        <translation>No collision or wall bounce yet.</translation>
    </message>
    <message>
        <source>Widok z układu środka masy, vśm = %1 j.v.: kula 1 u = %2; kula 2 u = %3.</source>
        <translation>Seen from the centre-of-mass frame, vcm = %1 v.u.: ball 1 u = %2; ball 2 u = %3.</translation>
    </message>
    <message>
        <source>Eśm przed [j.E.]</source>
        <translation>Ecm before [E.u.]</translation>
    </message>
    <message>
        <source>Eśm po [j.E.]</source>
        <translation>Ecm after [E.u.]</translation>
    </message>
    <message>
        <source>Ewewn przed [j.E.]</source>
        <translation>Eint before [E.u.]</translation>
    </message>
    <message>
        <source>Ewewn po [j.E.]</source>
        <translation>Eint after [E.u.]</translation>
    </message>
    <message>
        <source>Eśm i Ewewn</source>
        <translation>Ecm and Eint</translation>
    </message>
    <message>
        <source>Eśm bez zmian, Ewewn razy e²</source>
        <translation>Ecm kept, Eint times e²</translation>
    </message>
    <message>
        <source>ściana może zmienić obie</source>
        <translation>the wall may change both</translation>
    </message>
    <message>
        <source>Brak urządzenia dźwiękowego: stuknięć nie słychać</source>
        <translation>No sound device: the knocks cannot be heard</translation>
    </message>
    <message>
        <source>Zakres animacji GIF</source>
        <translation>Span of the GIF animation</translation>
    </message>
    <message>
        <source>Animacja od startu do pokazanej chwili albo od sekundy przed zdarzeniem zaznaczonym w&#xa0;tabeli do sekundy po nim</source>
        <translation>The animation from the start to the moment shown, or from a second before the event marked in the table to a second after it</translation>
    </message>
    <message>
        <source>od startu</source>
        <translation>from the start</translation>
    </message>
    <message>
        <source>wokół zdarzenia</source>
        <translation>around the event</translation>
    </message>
    <message>
        <source>Co się stanie?</source>
        <translation>What will happen?</translation>
    </message>
    <message>
        <source>Co się stanie po zderzeniu? Tuż przed nim: v1 = %1, v2 = %2.</source>
        <translation>What will happen after the collision? Just before it: v1 = %1, v2 = %2.</translation>
    </message>
    <message>
        <source>Poziom 1: kierunki</source>
        <translation>Level 1: directions</translation>
    </message>
    <message>
        <source>Poziom 2: prędkości</source>
        <translation>Level 2: velocities</translation>
    </message>
    <message>
        <source>w lewo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>w prawo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>dalej razem</source>
        <translation>move on together</translation>
    </message>
    <message>
        <source>dalej osobno</source>
        <translation>move on apart</translation>
    </message>
    <message>
        <source>Twoja odpowiedź: kula 1 – %1, kula 2 – %2, %3.</source>
        <translation>Your answer: ball 1 – %1, ball 2 – %2, %3.</translation>
    </message>
    <message>
        <source>Naprawdę: kula 1 – %1, kula 2 – %2, %3.</source>
        <translation>In fact: ball 1 – %1, ball 2 – %2, %3.</translation>
    </message>
    <message>
        <source>Twoja odpowiedź: v1&apos; = %1, v2&apos; = %2.</source>
        <translation>Your answer: v1&apos; = %1, v2&apos; = %2.</translation>
    </message>
    <message>
        <source>Naprawdę: v1&apos; = %1, v2&apos; = %2.</source>
        <translation>In fact: v1&apos; = %1, v2&apos; = %2.</translation>
    </message>
    <message>
        <source>Odpowiedź jest dobra, gdy każda prędkość różni się od prawdziwej najwyżej o %1.</source>
        <translation>An answer is right when each velocity is within %1 of the real one.</translation>
    </message>
    <message>
        <source>Dobrze!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Niestety, nie tak.</source>
        <translation>Sorry, not quite.</translation>
    </message>
    <message>
        <source>Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, po nim m1·v1&apos; + m2·v2&apos; = %3 = %4.</source>
        <translation>The total momentum is not conserved: before the collision m1·v1 + m2·v2 = %1 = %2, after it m1·v1&apos; + m2·v2&apos; = %3 = %4.</translation>
    </message>
    <message>
        <source>Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, a kule poruszające się tak jak w odpowiedzi nie mają takiego pędu.</source>
        <translation>The total momentum is not conserved: before the collision m1·v1 + m2·v2 = %1 = %2, and balls moving as in the answer cannot have that momentum.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: v2&apos; − v1&apos; = %1 = %2, a powinno być −e·(v2 − v1) = %3 = %4.</source>
        <translation>The coefficient of restitution does not fit: v2&apos; − v1&apos; = %1 = %2, but it must be −e·(v2 − v1) = %3 = %4.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: przy e = %1 kule po zderzeniu oddalają się od siebie, bo v2&apos; − v1&apos; = −e·(v2 − v1) = %2 = %3.</source>
        <translation>The coefficient of restitution does not fit: with e = %1 the balls move apart after the collision, because v2&apos; − v1&apos; = −e·(v2 − v1) = %2 = %3.</translation>
    </message>
    <message>
        <source>Nie zgadza się współczynnik restytucji: przy e = 0 kule po zderzeniu poruszają się razem, bo v2&apos; − v1&apos; = 0.</source>
        <translation>The coefficient of restitution does not fit: with e = 0 the balls move on together after the collision, because v2&apos; − v1&apos; = 0.</translation>
    </message>
    <message>
        <source>Energia z niczego: po zderzeniu kule miałyby energię kinetyczną %1, a przed nim miały %2. Przy żadnym e zderzenie nie dodaje energii.</source>
        <translation>Energy from nowhere: after the collision the balls would have the kinetic energy %1, but before it they had %2. No collision adds energy, whatever e is.</translation>
    </message>
    <message>
        <source>v1&apos; = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = %1 = %2</source>
        <translation>v1&apos; = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = %1 = %2</translation>
    </message>
    <message>
        <source>v2&apos; = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = %1 = %2</source>
        <translation>v2&apos; = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = %1 = %2</translation>
    </message>
    <message>
        <source>Kule się nie spotkają, więc nie ma czego przewidywać: ruch trwa dalej.</source>
        <translation>The balls will not meet, so there is nothing to predict: the motion goes on.</translation>
    </message>
    <message>
        <source>Wpisz prędkość jako liczbę, np. -1,25.</source>
        <translation>Type the velocity as a number, e.g. -1.25.</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Zadanie %1 pominięte: %2.</source>
        <translation>Task %1 skipped: %2.</translation>
    </message>
    <message>
        <source>liczba wartości %1 zamiast 5 (v1, v2, m1, m2, e)</source>
        <translation>the number of values is %1 instead of 5 (v1, v2, m1, m2, e)</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 musi być liczbą całkowitą od %2 do %3</source>
        <translation>%1 must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>e musi być jedną z wartości 0, 0.25, 0.5, 0.75, 1</source>
        <translation>e must be one of 0, 0.25, 0.5, 0.75, 1</translation>
    </message>
    <message>
        <source>Zadań jest więcej niż %1; dalsze pominięto.</source>
        <translation>There are more than %1 tasks; the rest are skipped.</translation>
    </message>
    <message>
        <source>Zadanie %1 z %2</source>
        <translation>Task %1 of %2</translation>
    </message>
    <message>
        <source>Odpowiadam</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Następne zadanie</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Podsumowanie: dobrze %1.</source>
        <translation>Summary: %1 right.</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Zderzenie</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Naprawdę</source>
        <translation>In fact</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>dobrze</source>
        <translation>right</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Poziom:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Kula 1 po zderzeniu:</source>
        <translation>Ball 1 after the collision:</translation>
    </message>
    <message>
        <source>Kula 2 po zderzeniu:</source>
        <translation>Ball 2 after the collision:</translation>
    </message>
    <message>
        <source>Kopiuj podsumowanie</source>
        <translation>Copy the summary</translation>
    </message>
    <message>
        <source>Zapisz podsumowanie CSV...</source>
        <translation>Save the summary as CSV...</translation>
    </message>
    <message>
        <source>przewidywania.csv</source>
        <translation>predictions.csv</translation>
    </message>
    <message>
        <source>Tuż przed zderzeniem ruch się zatrzymuje, a ty przewidujesz, co się stanie; potem zderzenie przebiega obok twojej odpowiedzi i program ją ocenia.</source>
        <translation>The motion stops just before the collision and you predict what will happen; then the collision plays beside your answer and the program judges it.</translation>
    </message>
    <message>
        <source>Poziom 1: w którą stronę poruszą się kule po zderzeniu. Poziom 2: ich prędkości po zderzeniu.</source>
        <translation>Level 1: which way the balls will move after the collision. Level 2: their velocities after it.</translation>
    </message>
    <message>
        <source>W którą stronę ta kula będzie się poruszać po zderzeniu albo czy będzie stać.</source>
        <translation>Which way this ball will move after the collision, or whether it will stand still.</translation>
    </message>
    <message>
        <source>Zaznacz, jeśli po zderzeniu kule będą poruszać się razem, złączone.</source>
        <translation>Tick this if the balls will move on together, stuck to each other, after the collision.</translation>
    </message>
    <message>
        <source>Prędkość tej kuli po zderzeniu, ujemna w lewo; z przecinkiem albo kropką. Enter zatwierdza odpowiedź.</source>
        <translation>This ball&apos;s velocity after the collision, negative to the left; with a decimal comma or point. Enter confirms the answer.</translation>
    </message>
    <message>
        <source>Zatwierdza odpowiedź; potem zderzenie przebiega obok niej i pojawia się ocena.</source>
        <translation>Confirms the answer; then the collision plays beside it and the verdict follows.</translation>
    </message>
    <message>
        <source>Ustawia następne zadanie z linku nauczyciela.</source>
        <translation>Sets up the next case of the teacher&apos;s link.</translation>
    </message>
    <message>
        <source>Kopiuje do schowka tabelę odpowiedzi: zadanie, odpowiedź, prawdziwe wartości i ocenę.</source>
        <translation>Copies the table of answers to the clipboard: the case, the answer, the real values and the verdict.</translation>
    </message>
    <message>
        <source>Zapisuje tabelę odpowiedzi w pliku CSV dla arkusza kalkulacyjnego.</source>
        <translation>Saves the table of answers in a CSV file for a spreadsheet.</translation>
    </message>
</context>
</TS>
