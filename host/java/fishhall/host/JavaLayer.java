package fishhall.host;

import com.tavek.quobrix.JniHelpRira;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;

import javax.imageio.ImageIO;

// The phone's Java layer on the desktop. The host drives it on the frame thread: advance() with
// each frame's game time runs the answers that are due, and deliver() makes one callback the host
// was asked for. Every answer reaches the game through the native methods of JniHelpRira.
public final class JavaLayer {
    private JavaLayer() {}

    private static final List<Due> due = new ArrayList<>();
    private static double now = 0;
    private static final Store store = new Store();
    private static final Chooser chooser = new Chooser();
    private static final Downloads downloads = new Downloads();

    private static final class Due {
        final double at;
        final Runnable answer;
        Due(double at, Runnable answer) {
            this.at = at;
            this.answer = answer;
        }
    }

    public static Store store() { return store; }
    public static Chooser chooser() { return chooser; }
    public static Downloads downloads() { return downloads; }

    public static void log(String line) { System.err.println("fishhall: java: " + line); }

    static void later(double seconds, Runnable answer) { due.add(new Due(now + seconds, answer)); }

    // The frame's game time has passed: the answers due by now run, in the order they were made.
    public static void advanceMillis(int millis) {
        now += millis / 1000.0;
        while (true) {
            Due next = null;
            for (Due d : due) {
                if (d.at <= now) {
                    next = d;
                    break;
                }
            }
            if (next == null) return;
            due.remove(next);
            next.answer.run();
        }
    }

    // How the store answers its purchases: "purchase", "cancel" or "error".
    public static boolean setStoreAnswer(String answer) { return store.setAnswer(answer); }

    // One callback of the Java layer by its name: a command of noParamFun ("setHeadIcon" after the
    // chooser stored its pictures), or a native method with its argument; a method of two
    // arguments takes them split at the argument's last comma. False for a name it cannot make.
    public static boolean deliver(String name, String arg) {
        String text = arg == null ? "" : arg;
        int comma = text.lastIndexOf(',');
        String first = comma < 0 ? text : text.substring(0, comma);
        String second = comma < 0 ? "" : text.substring(comma + 1);
        log("callback " + name + (text.isEmpty() ? "" : " (" + text.length() + " characters)"));
        switch (name) {
        case "setHeadIcon":
            if (!chooser.storePictures()) return false;
            JniHelpRira.noParamFun(name);
            return true;
        case "onGetDateInfo": JniHelpRira.onGetDateInfo(text); return true;
        case "onQLTMError": JniHelpRira.onQLTMError(text); return true;
        case "onGetBoardInfo": JniHelpRira.onGetBoardInfo(text); return true;
        case "updateDownFileComplete": JniHelpRira.updateDownFileComplete(text); return true;
        case "updateDownFilePro":
            try {
                JniHelpRira.updateDownFilePro(Integer.parseInt(first.trim()), second);
            } catch (NumberFormatException e) {
                return false;
            }
            return true;
        case "onGooglePaySuccess": JniHelpRira.onGooglePaySuccess(first, second); return true;
        case "recordGooglePay": JniHelpRira.recordGooglePay(first, second); return true;
        case "receiveGMType": JniHelpRira.receiveGMType(first, second); return true;
        default:
            JniHelpRira.noParamFun(name);
            return true;
        }
    }

    // The pack downloads: the host fetches the address with the game engine's HTTP client (the
    // native fetch) and writes the file into the folder under the address's last part, a bare
    // name; its progress and its end come back here and go to the game as the phone's do. A
    // download that fails is reported as nothing, as on the phone: the station's wait runs out.
    public static final class Downloads {
        public void start(String url, String folder) {
            String name = url == null ? "" : url.substring(url.lastIndexOf('/') + 1);
            if (!name.matches("[A-Za-z0-9._-]+") || name.equals(".") || name.equals("..") || folder == null) {
                log("download: no file name in " + url + "; refused");
                return;
            }
            log("download: " + url + " into " + folder);
            fetch(url, folder, name);
        }

        // From the host, on the frame thread.
        public static void progress(int percent, String name) { JniHelpRira.updateDownFilePro(percent, name); }

        public static void done(String name, boolean ok) {
            if (!ok) {
                log("download: " + name + " failed; nothing is reported");
                return;
            }
            log("download: " + name + " is complete");
            JniHelpRira.updateDownFileComplete(name);
        }
    }

    // The host's download of one address into folder + name (the engine's HTTP client); it calls
    // Downloads.progress and Downloads.done.
    static native void fetch(String url, String folder, String name);
    // Tells the host that the game called the store (its frame statistics name the frame of the
    // first call, which loads the store's classes into the JVM).
    static native void storeCalled();

    // The store: the game hands it "order,product,user,name,price,nickname,0" and it answers 1.5 s
    // later. A purchase is kept by the game (recordGooglePay) and then handed over for the
    // server's check (onGooglePaySuccess); its data names the order in "developerPayload".
    public static final class Store {
        static final double WAIT_SECONDS = 1.5;
        private String answer = "purchase";
        private int bought = 0;

        boolean setAnswer(String a) {
            if (!a.equals("purchase") && !a.equals("cancel") && !a.equals("error")) return false;
            answer = a;
            return true;
        }

        public void buy(String params) {
            storeCalled();
            String[] fields = params.split(",", -1);
            if (fields.length < 2 || !fields[0].matches("[0-9]{1,10}") || !fields[1].matches("[0-9]{1,10}")) {
                log("store: a purchase without its order and product; refused");
                later(WAIT_SECONDS, () -> JniHelpRira.noParamFun("payError"));
                return;
            }
            final String order = fields[0], product = fields[1];
            final String how = answer;
            log("store: order " + order + " for product " + product + ", answered with " + how + " in " + WAIT_SECONDS
                + " s");
            later(WAIT_SECONDS, () -> {
                switch (how) {
                case "cancel": JniHelpRira.noParamFun("payCancel"); break;
                case "error": JniHelpRira.noParamFun("payError"); break;
                default: {
                    String data = purchaseData(order, product, ++bought);
                    String signature = sign(data);
                    JniHelpRira.recordGooglePay(data, signature);
                    JniHelpRira.onGooglePaySuccess(data, signature);
                    log("store: order " + order + " bought");
                }
                }
            });
        }

        static String purchaseData(String order, String product, int count) {
            return "{\"orderId\":\"DESKTOP." + order + "." + count + "\",\"packageName\":\"com.tavek.quobrix\","
                + "\"productId\":\"" + product + "\",\"purchaseState\":0,\"purchaseToken\":\"desktop-token-" + order
                + "-" + count + "\",\"developerPayload\":\"" + order + "\"}";
        }

        static String sign(String data) {
            try {
                byte[] digest = MessageDigest.getInstance("SHA-256").digest(data.getBytes(StandardCharsets.UTF_8));
                return Base64.getEncoder().encodeToString(digest);
            } catch (NoSuchAlgorithmException e) {
                return "";
            }
        }
    }

    // The head-picture chooser: it cuts the picked picture to 180 x 240 and 100 x 100 and stores
    // both as "test_180_240.png" and "test_100_100.png" in the folder the game gave it.
    public static final class Chooser {
        private Path folder;
        private int picked = 0;

        public void setFolder(String path) {
            folder = Paths.get(path);
            log("the head-picture chooser stores in " + path);
        }

        boolean storePictures() {
            if (folder == null) {
                log("the head-picture chooser has no folder; nothing stored");
                return false;
            }
            ++picked;
            try {
                Files.createDirectories(folder);
                write("test_180_240.png", picture(180, 240));
                write("test_100_100.png", picture(100, 100));
                return true;
            } catch (IOException e) {
                log("the head-picture chooser could not store its pictures: " + e.getMessage());
                return false;
            }
        }

        // A face of a colour of its own for every picture picked.
        private byte[] picture(int width, int height) throws IOException {
            BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
            Graphics2D g = image.createGraphics();
            Color[] colours = {new Color(40, 150, 220), new Color(230, 120, 40), new Color(90, 190, 90)};
            g.setColor(colours[(picked - 1) % colours.length]);
            g.fillRect(0, 0, width, height);
            g.setColor(new Color(250, 220, 180));
            int d = Math.min(width, height) * 3 / 4;
            g.fillOval((width - d) / 2, (height - d) / 2, d, d);
            g.setColor(Color.DARK_GRAY);
            g.fillOval(width / 2 - d / 5, height / 2 - d / 8, d / 10, d / 10);
            g.fillOval(width / 2 + d / 10, height / 2 - d / 8, d / 10, d / 10);
            g.drawArc(width / 2 - d / 5, height / 2, d * 2 / 5, d / 5, 200, 140);
            g.dispose();
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            ImageIO.write(image, "png", out);
            return out.toByteArray();
        }

        private void write(String name, byte[] bytes) throws IOException {
            Path temporary = folder.resolve(name + ".part");
            Files.write(temporary, bytes);
            Files.move(temporary, folder.resolve(name), StandardCopyOption.REPLACE_EXISTING,
                       StandardCopyOption.ATOMIC_MOVE);
        }
    }
}
